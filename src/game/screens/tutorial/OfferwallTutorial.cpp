#include "game/screens/tutorial/OfferwallTutorial.h"

#include "game/cache/Cache.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/PlayerDescriptor.h"
#include "game/controls/store/OfferWall.h"
#include "game/controls/store/StorePanelPopUp.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/controls/tutorial/HighlightDescriptor.h"
#include "game/controls/tutorial/HighlightOverlay.h"
#include "game/event/AppEvent.h"
#include "game/localization/getLS.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/tutorial/Tutorial.h"
#include "platform/display/Stage.h"
#include "platform/ui/PopUps.h"

#include <numbers>

namespace brivio {

namespace {

constexpr double pi = std::numbers::pi;
/// Of the pointers at the counters, which keep their tips where they point.
constexpr double COUNTER_POINTER_SCALE = 0.3;
/// Seconds between two placements of what follows the counters.
constexpr double trackDelay = 0.2;

Callback onComplete;
/// Weak, so that nothing of the display outlives the stage at exit.
std::weak_ptr<ui::Alert> hint;

/// Owns the listeners on the bus, so that they can all be dropped at once.
runtime::Owner& listening()
{
    static runtime::Owner owner;
    return owner;
}

void stopListening()
{
    listening().renewLifetime();
}

void complete()
{
    if (auto callback = std::exchange(onComplete, {}))
        callback();
}

void removeAll()
{
    if (const auto shown = std::exchange(hint, {}).lock())
        shown->dispose();
    Tutorial::removePointers();
    Tutorial::removeHighlights();
}

/// The shop or the window has gone: nothing of the hint may stay over the home screen.
void popUpClosed()
{
    stopListening();
    removeAll();
    complete();
}

void offerWallAppeared()
{
    stopListening();
    removeAll();
    Cache::offerwallTutorialSeen.put(true);
}

struct Hooked {
    /// The shop or the window completes the hint itself.
    bool completes = false;
    ui::ObjectPtr freeButton;
};

/// The free button of the shop or window that the player opened, which is then told to complete the hint.
Hooked hookFreeButton(display::Object* popUp)
{
    if (auto* shop = dynamic_cast<StorePanelPopUp*>(popUp)) {
        shop->addBuyCallback([](const Ref<StoreProductId>&) { complete(); });
        shop->addCloseCallback(popUpClosed);
        return {true, shop->freeBtn()};
    }
    if (auto* window = dynamic_cast<TicketsWindow*>(popUp)) {
        window->addCompleteCallback(popUpClosed);
        return {true, window->freeBtn()};
    }
    return {};
}

void popUpAppeared(display::Object* popUp)
{
    stopListening();
    const auto [completes, target] = hookFreeButton(popUp);
    // Something else came first, or a window without a free button: the hint gives up, and may be offered again
    // another time. The home screen goes on when that window closes, or at once after any other pop-up.
    if (!target) {
        if (!completes)
            complete();
        return;
    }
    HighlightDescriptor window({target}, 15, 15, 30, 30, 30, 30);
    Tutorial::addPointer(target, 5 * pi / 6, *Tutorial::highlight(window));
    App::addEventListener(AppEvent::POPUP_APPEAR_COMPLETE, &listening(), [](display::Object*) { offerWallAppeared(); });
}

void popUpStarts(display::Object*)
{
    stopListening();
    removeAll();
    App::addEventListener(AppEvent::POPUP_APPEAR_COMPLETE, &listening(), popUpAppeared);
}

} // namespace

bool OfferwallTutorial::canStartTutorial()
{
    return OfferWall::canBeShown() && !Cache::offerwallTutorialSeen.get();
}

void OfferwallTutorial::start(Callback completion)
{
    onComplete = std::move(completion);
    // A pop-up already up, such as a request's prompt to try again, lies over the counters, while the hint would lie
    // over its buttons and leave the player no way on. The hint gives up, and may be offered again another time.
    if (std::ranges::any_of(ui::PopUps::all(),
                            [](const auto& popUp) { return ui::PopUps::manager().overlayOf(popUp) != nullptr; }))
        return complete();
    const PlayerDescriptor& counters = *HomeScreen::instance()->playerDesc();
    HighlightDescriptor window({counters.coinsDisplayer(), counters.ticketsDisplayer()}, 15, 15, 30, 30, 30, 30,
                               trackDelay);
    const auto highlight = Tutorial::highlight(window);
    const auto coins = Tutorial::addPointer(counters.coinsDisplayer(), pi / 12, *highlight, trackDelay);
    const auto tickets = Tutorial::addPointer(counters.ticketsDisplayer(), pi / 24, *highlight, trackDelay);
    // The tab bar lies right under the counters: arrows of the usual length would cover its labels.
    for (const auto& arrow : {coins, tickets})
        Tutorial::shrinkPointer(*arrow, COUNTER_POINTER_SCALE);

    const auto shown = highlight->addChild(ControlFactory::getTutorialHint(getLSMarkup("OFFERWALL_TUTORIAL_HINT")));
    shown->setMaxWidth(display::stage().width() - 2 * dp(HINT_MARGIN));
    shown->validate();
    const double pointersBottom =
        std::max(coins->boundsIn(*highlight).bottom(), tickets->boundsIn(*highlight).bottom());
    shown->setPosition(dp(HINT_MARGIN), pointersBottom + dp(HINT_MARGIN));
    hint = shown;

    stopListening();
    App::addEventListener(AppEvent::POPUP_APPEAR_START, &listening(), popUpStarts);
}

} // namespace brivio
