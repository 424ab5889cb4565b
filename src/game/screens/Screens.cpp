/*
 * Sets up the navigator, the screens, the store reactions and the transitions in one call, and
 * keeps the callbacks that wait for a transition to end.
 */
#include "game/screens/Screens.h"

#include "game/controls/ScreenTransitionManager.h"
#include "game/screens/StoreReactions.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"Screens"};

std::vector<std::function<void()>> waitingForSlide;

} // namespace

void Screens::init(ui::Navigator& root)
{
    // registerScreens() reads this pointer, so it is set first.
    navigator = &root;
    registerScreens();
    StoreReactions::connect();
    // Static, so it outlives this call, and it stays tied to the navigator of the first call.
    static ScreenTransitionManager transitions(root, 0.3, 0);
    transitionManager = &transitions;
    root.addEventListener(ui::Navigator::TRANSITION_COMPLETE, runtime::forever(), [] {
        // The list is emptied before the calls, so a callback that queues another leaves it for
        // the next transition.
        for (const auto& callback : std::exchange(waitingForSlide, {}))
            callback();
    });
    logger.info("Screens initialized.");
}

double Screens::transitionDuration()
{
    return transitionManager ? transitionManager->delay + transitionManager->duration : 0;
}

QStringList Screens::getPlayScreens()
{
    return {HEADS_UP_PLAY_SCREEN, CHALLENGE_PLAY_SCREEN, TOURNAMENT_PLAY_SCREEN};
}

void Screens::whenSlidIn(std::function<void()> callback)
{
    waitingForSlide.push_back(std::move(callback));
}

} // namespace brivio
