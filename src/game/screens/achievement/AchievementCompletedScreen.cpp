/*
 * Shows one pending achievement, reports it to OpenGraph and leaves when the player continues.
 * Each screen fetches the next pending one for itself, and an entry without a definition is
 * skipped by leaving at once.
 */
#include "game/screens/achievement/AchievementCompletedScreen.h"

#include "game/data/Achievements.h"
#include "game/model/Achievement.h"
#include "game/screens/Screens.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/achievement/AchievementCompletedScreenContent.h"
#include "game/screens/managers/ScreenManager.h"
#include "game/social/OpenGraph.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"AchievementCompletedScreen"};

} // namespace

void AchievementCompletedScreen::initialize()
{
    SplashScreen::hide();
    const Ref<PlayerAchievement> pending = Achievements::getNextPending();
    if (!pending || !pending->achievement) {
        // A definition that the server has withdrawn since the unlock: the chain goes on without it.
        logger.error("No achievement to display.");
        // Leaving waits until the screen has slid in, so that a second move does not start during
        // the first.
        return Screens::whenSlidIn(bind(&AchievementCompletedScreen::leave));
    }
    const Ref<Achievement>& achievement = pending->achievement;
    const auto content = add<AchievementCompletedScreenContent>(achievement, bind(&AchievementCompletedScreen::leave));
    // The content is given the stage's full size, which is also the size its animation is built
    // for.
    content->setSize(display::stage().size());
    OpenGraph::complete(achievement);
}

// Both the continue button and the skipped entry end here, so either way the direction follows
// leaveToPreviousScreen: back when it is set, forward otherwise.
void AchievementCompletedScreen::leave() const
{
    using enum ScreenManager::Step;
    ScreenManager::moveFrom(*this, leaveToPreviousScreen ? Back : Forward);
}

} // namespace brivio
