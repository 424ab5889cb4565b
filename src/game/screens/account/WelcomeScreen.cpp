/*
 * Offers the ways to sign in and carries the Facebook one through itself; the other two buttons
 * hand over to the login flow. The Facebook path runs in three steps: open a session, sign in to
 * the game with its credentials, then give the player to the flow. Each of the two requests has
 * its own wait, whose releaser goes to both the success and the error callback, so the dialog ends
 * whichever way the request turns out.
 */
#include "game/screens/account/WelcomeScreen.h"

#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/backend/Config.h"
#include "game/controls/FacebookCoinsHook.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/logo/LogoBig.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/data/Account.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/managers/LoginScreenManager.h"
#include "game/social/Social.h"

namespace brivio {

namespace {

// Credits both the players who asked this one for tickets and those who sent some. It is used only
// for a new account, so an old player who signs in again adds no referral.
void incrementReferralsOfInvitingPlayers()
{
    Analytics::incrementReferralsOf(TicketRequestManager::getPlayersIdsOfAskingUsers()
                                    + TicketRequestManager::getPlayersIdsOfSendingUsers());
}

// The flow is told only if it is still the current manager, but the ticket requests are set up in
// either case. A returning player passes an empty callback in place of the referral count.
void fbUserLoggedIn(const Callback& settle, const Ref<LoginResult>& result)
{
    settle();
    if (auto* flow = ScreenManager::currentAs<LoginScreenManager>())
        flow->onLoginWithFacebook(result->player, result->isNew);
    TicketRequestManager::init(result->isNew ? incrementReferralsOfInvitingPlayers : Callback());
}

void onFacebookSessionOpened(const Callback& connected)
{
    // One wait ends and the next begins, so that the pop-up loses the connection's text.
    connected();
    const auto settle = LoadingDialog::wait().releaser();
    // The id, the token and its expiry are read here because they belong to the session that has
    // just been opened.
    Account::loginWithFacebook(Social::fbID(), Social::fbToken(), Social::fbTokenExpiry(),
                               std::bind_front(fbUserLoggedIn, settle), AppError::getHandler({.settle = settle}));
}

void loginWithFacebook()
{
    // The releaser is bound into the success callback, which calls it before the second wait
    // starts, and into the error handler, which covers a session that fails to open.
    const auto connected = LoadingDialog::wait(getLS("WELCOME_CONNECTING_FB")).releaser();
    Analytics::logGlobalEvent(AnalyticsEvent::CLICKED_FB_LOGIN_BTN);
    Social::openFacebookSession(std::bind_front(onFacebookSessionOpened, connected),
                                AppError::getHandler({.settle = connected}));
}

} // namespace

void WelcomeScreen::initialize()
{
    // The register and connect buttons are bound to this manager, so the screen has to be shown
    // from within the login flow.
    auto& flow = ScreenManager::flow<LoginScreenManager>();
    setLayout(ui::VerticalLayout{.gap = 20_dp, .padding = dp({20, 50, 60})});
    add<LogoBig>()->setPercentSize({.height = 100});
    addChildren({
        ControlFactory::getButton(getLS("WELCOME_CONNECT_FB"), ButtonsTheme::FACEBOOK_BIG, loginWithFacebook),
        make<FacebookCoinsHook>(Config::getInt("USER_STARTING_COINS_FACEBOOK_BONUS"), 15_dp),
        ControlFactory::getSpacer({.height = 10}),
        ControlFactory::getButton(getLS("WELCOME_REGISTER"), ButtonsTheme::GREEN,
                                  flow.bind(&LoginScreenManager::onSubscribeBtn)),
        ControlFactory::getButton(getLS("WELCOME_CONNECT"), ButtonsTheme::GREEN,
                                  flow.bind(&LoginScreenManager::onLoginBtn)),
    });
    Analytics::logGlobalEvent(AnalyticsEvent::SAW_WELCOME_SCREEN);
    // Comes last, so that the splash screen gives way to a page that already has its content.
    SplashScreen::hide();
}

} // namespace brivio
