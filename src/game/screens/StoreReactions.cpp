#include "game/screens/StoreReactions.h"

#include "game/App.h"
#include "game/apprater/ApplicationRaterHandler.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/social/FacebookLikeAlert.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/controls/theme/ThemePicker.h"
#include "game/device/Device.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/request/RequestHandler.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/managers/LoginScreenManager.h"
#include "game/screens/managers/MaintenanceScreenManager.h"
#include "game/screens/managers/TournamentScreenManager.h"
#include "game/settings/Deployment.h"
#include "game/turn/TournamentResultsController.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/UrlOpener.h"

namespace brivio {

namespace {

const runtime::Logger logger{"StoreReactions"};

void openStore()
{
    if (!Device::isAndroid() && !Device::isIos())
        return;
    const QString address = Device::isAndroid()
        ? "market://details?id=" + Deployment::current().appIdAndroid
        : "https://itunes.apple.com/us/app/id" + Deployment::current().appIdIos + "?mt=8";
    logger.info("Opening {0}", address);
    runtime::UrlOpener::open(address);
}

void showUpdatePrompt()
{
    const auto alert =
        AlertBlue::show(getLSMarkup("VERSION_UPDATE_POPUP"), {.title = getLS("VERSION_UPDATE_POPUP_TITLE")});
    alert->addEventListener(ui::Alert::CLOSE, alert.get(), [] {
        openStore();
        showUpdatePrompt();
    });
}

void connectSignInAndMaintenance()
{
    App::addEventListener(AppEvent::LOGOUT_COMPLETE, [] { ScreenManager::switchTo<LoginScreenManager>(); });
    App::addEventListener(AppEvent::MAINTENANCE_ENTERED,
                          [](const QString& message) { ScreenManager::switchTo<MaintenanceScreenManager>(message); });
}

void connectTournaments()
{
    App::addEventListener(AppEvent::TICKETS_MISSING, [](int fee) { TicketsWindow::show(fee); });
    App::addEventListener(AppEvent::TOURNAMENT_STEP_ENTERED, [](const Ref<TournamentGame>& game) {
        ScreenManager::switchTo<TournamentScreenManager>(game);
    });
}

/// The alerts, waits and flows that the layers below reach through the hooks that they offer.
void putAlertsInPlace()
{
    RequestHandler::setPrompt([](const vec::Markup& message, const QString& title, ui::ButtonDescriptors buttons) {
        return AlertBlue::show(message, {.title = title, .buttons = std::move(buttons)});
    });
    AppError::setDisplay({
        .alert =
            [](const vec::Markup& message, const QString& title, Callback closed) {
                AlertBlue::show(message, {.title = title, .buttons = okButton(std::move(closed))});
            },
        .switchTo =
            [](std::shared_ptr<ScreenManager> flow) {
                ScreenManager::switchTo(flow ? std::move(flow) : std::make_shared<HomeScreenManager>());
            },
    });
    ApplicationRaterHandler::setThanks([](int coins, const Callback& closed) {
        AlertBlue::show(getLSMarkup("APPRATER_THANKS", coins), {getLS("APPRATER_THANKS_TITLE"), okButton([closed] {
                                                                    ScreenManager::displayAchievementsOnCurrentScreen();
                                                                    closed();
                                                                })});
    });
    TournamentResultsController::setWaitStarter([] { return LoadingDialog::wait().releaser(); });
    App::addEventListener(AppEvent::VERSION_REFUSED, showUpdatePrompt);
}

void openFromAvatar(const Ref<Player>& player, bool toChat)
{
    // The home screen stays in sight while the next flow's first screen waits, such as behind the offer of coins:
    // its avatars lead nowhere then.
    auto* home = ScreenManager::currentAs<HomeScreenManager>();
    if (!home)
        return;
    if (toChat)
        home->onChat(player);
    else
        home->onProfile(player);
}

void connectAvatars()
{
    Avatar::setTapAction(openFromAvatar);
    App::addEventListener(AppEvent::RANKINGS_UPDATED, [] { Avatar::updateAllAvatars(); });
    App::addEventListener(AppEvent::ACQUAINTANCES_UPDATED, [] { Avatar::updateAllAvatars(); });
}

void connectHome()
{
    App::addEventListener(AppEvent::ACHIEVEMENTS_DUE, [] { ScreenManager::displayAchievementsOnCurrentScreen(); });
    App::addEventListener(AppEvent::GAMES_CHANGED_PUSHED, [] {
        if (ScreenManager::isOnHomeScreen())
            HomeScreen::instance()->onHeadsUpPushReceivedUpdate();
    });
    App::addEventListener(AppEvent::FEED_POSTED, [] {
        if (FacebookLikeAlert::canShowFBLikeAlertShare())
            FacebookLikeAlert::showFBLikeAlertShare();
    });
    TicketRequestManager::setHome(
        {.isShown = ScreenManager::isOnHomeScreen, .popUpsDone = HomeScreen::onTicketPopupProcessComplete});
}

} // namespace

void StoreReactions::connect()
{
    static bool isConnected = false;
    if (std::exchange(isConnected, true))
        return;
    putAlertsInPlace();
    connectSignInAndMaintenance();
    connectTournaments();
    connectAvatars();
    connectHome();
    App::addEventListener(AppEvent::THEMES_UPDATED, [] { ThemePicker::resetCurrentThemes(); });
}

} // namespace brivio
