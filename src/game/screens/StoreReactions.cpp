/*
 * Connects the layers that know no screens to the dialogs and flows that answer them. One half is
 * a table of functions handed to ScreenReactions, for callers that need something done or
 * returned; the other is a set of listeners on app events. connect() installs both, and most of
 * the answers end in a switch of flow through ScreenManager or in an alert.
 */
#include "game/screens/StoreReactions.h"

#include "game/App.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/social/FacebookLikeAlert.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/controls/theme/ThemePicker.h"
#include "game/device/Device.h"
#include "game/event/ScreenReactions.h"
#include "game/localization/getLS.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/managers/LoginScreenManager.h"
#include "game/screens/managers/MaintenanceScreenManager.h"
#include "game/screens/managers/TournamentScreenManager.h"
#include "game/settings/Deployment.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/UrlOpener.h"

namespace brivio {

namespace {

const runtime::Logger logger{"StoreReactions"};

void openStore()
{
    // Elsewhere there is no store to open, so past this test anything that is not Android is iOS.
    if (!Device::isAndroid() && !Device::isIos())
        return;
    const QString address = Device::isAndroid()
        ? "market://details?id=" + Deployment::current().appIdAndroid
        : "https://itunes.apple.com/us/app/id" + Deployment::current().appIdIos + "?mt=8";
    logger.info("Opening {0}", address);
    runtime::UrlOpener::open(address);
}

// Closing the alert opens the store and shows the alert again, so a player who comes back without
// updating meets the same prompt. On a platform without a store it simply returns.
void showUpdatePrompt()
{
    const auto alert =
        AlertBlue::show(getLSMarkup("VERSION_UPDATE_POPUP"), {.title = getLS("VERSION_UPDATE_POPUP_TITLE")});
    // The alert itself is passed as the listener's owner, and each new prompt gets a listener of
    // its own.
    alert->addEventListener(ui::Alert::CLOSE, alert.get(), [] {
        openStore();
        showUpdatePrompt();
    });
}

void openFromAvatar(const Ref<Player>& player, bool toChat)
{
    // The home screen stays in sight while the next flow's first screen waits, such as behind the offer of coins:
    // its avatars lead nowhere then.
    auto* home = ScreenManager::currentAs<HomeScreenManager>();
    // The result is null when another flow is current, even if the home screen can still be seen.
    if (!home)
        return;
    if (toChat)
        home->onChat(player);
    else
        home->onProfile(player);
}

// Achievements are asked for before the caller's callback runs, since that callback may move on to
// another screen. The callback is copied into the button, because the alert outlasts this call.
void showRatingThanks(int coins, const Callback& closed)
{
    AlertBlue::show(getLSMarkup("APPRATER_THANKS", coins), {getLS("APPRATER_THANKS_TITLE"), okButton([closed] {
                                                                ScreenManager::displayAchievementsOnCurrentScreen();
                                                                closed();
                                                            })});
}

// Builds the table by field name. The entries keep no state of their own and find the current flow
// or screen at the time of the call.
ScreenReactions reactions()
{
    return {
        .showRequestOffer =
            [](const vec::Markup& message, const QString& title, ui::ButtonDescriptors buttons) {
                // Hands the alert back to the caller, unlike showFailure, which only reports the
                // closing through its callback.
                return AlertBlue::show(message, {.title = title, .buttons = std::move(buttons)});
            },
        .showFailure =
            [](const vec::Markup& message, const QString& title, Callback closed) {
                AlertBlue::show(message, {.title = title, .buttons = okButton(std::move(closed))});
            },
        .showFlow =
            [](std::shared_ptr<ScreenManager> flow) {
                // A null flow means going home. The pointer is tested before it is moved from, so
                // the order is sound.
                ScreenManager::switchTo(flow ? std::move(flow) : std::make_shared<HomeScreenManager>());
            },
        .showSignIn = [] { ScreenManager::switchTo<LoginScreenManager>(); },
        .showMaintenance = [](const QString& message) { ScreenManager::switchTo<MaintenanceScreenManager>(message); },
        .showRatingThanks = showRatingThanks,
        .startWait = [] { return LoadingDialog::wait().releaser(); },
        .openFromAvatar = openFromAvatar,
        .finishTicketPopUps = HomeScreen::onTicketPopupProcessComplete,
        .isHomeShown = ScreenManager::isOnHomeScreen,
    };
}

void updateAvatars()
{
    // Both events refresh every avatar, as neither handler is told which players changed.
    App::addEventListener(AppEvent::RANKINGS_UPDATED, [] { Avatar::updateAllAvatars(); });
    App::addEventListener(AppEvent::ACQUAINTANCES_UPDATED, [] { Avatar::updateAllAvatars(); });
}

void connectHome()
{
    App::addEventListener(AppEvent::ACHIEVEMENTS_DUE, [] { ScreenManager::displayAchievementsOnCurrentScreen(); });
    App::addEventListener(AppEvent::GAMES_CHANGED_PUSHED, [] {
        // The home screen is touched only while it is shown; at other times the push is dropped
        // here.
        if (ScreenManager::isOnHomeScreen())
            HomeScreen::instance()->onHeadsUpPushReceivedUpdate();
    });
    App::addEventListener(AppEvent::FEED_POSTED, [] {
        if (FacebookLikeAlert::canShowFBLikeAlertShare())
            FacebookLikeAlert::showFBLikeAlertShare();
    });
}

} // namespace

// Each call would add the listeners again, so a second one would double every answer, such as two
// update prompts for one refusal.
void StoreReactions::connect()
{
    ScreenReactions::install(reactions());
    App::addEventListener(AppEvent::VERSION_REFUSED, showUpdatePrompt);
    App::addEventListener(AppEvent::TICKETS_MISSING, [](int fee) { TicketsWindow::show(fee); });
    // The event carries the game, and the new tournament flow starts from it.
    App::addEventListener(AppEvent::TOURNAMENT_STEP_ENTERED, [](const Ref<TournamentGame>& game) {
        ScreenManager::switchTo<TournamentScreenManager>(game);
    });
    App::addEventListener(AppEvent::THEMES_UPDATED, [] { ThemePicker::resetCurrentThemes(); });
    updateAvatars();
    connectHome();
}

} // namespace brivio
