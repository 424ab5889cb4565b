/*
 * Asks for a username and a password, checks them on the device and sends them to Account. The
 * same releaser ends the loading dialog on success and on failure, and a success is then passed to
 * the login flow, which decides what comes next. The steps after the reply are free functions that
 * hold no pointer to the screen.
 */
#include "game/screens/account/LoginScreen.h"

#include "game/AppParams.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/data/Account.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/AccountRules.h"
#include "game/screens/managers/LoginScreenManager.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"LoginScreen"};

/// Longer than a unique username: older accounts sign in with their e-mail address.
constexpr int USERNAME_MAX_CHARS = 40;

// Does nothing when the current manager is not the login flow, so a reply that comes after the
// flow has gone moves no screen.
void completeLogin()
{
    if (auto* flow = ScreenManager::currentAs<LoginScreenManager>())
        flow->onLoginComplete();
}

void onLogin(const Callback& settle)
{
    settle();
    completeLogin();
}

} // namespace

void LoginScreen::initialize()
{
    FormScreen::initialize();
    auto& flow = ScreenManager::flow<LoginScreenManager>();
    usernameText_ = addUsernameField(USERNAME_MAX_CHARS);
    passwordText_ = addPasswordField();
    // Has to follow both fields: the last one added, here the password, gets "done" and the
    // username gets "next".
    labelReturnKeys();
    addSubmitButton(getLS("STD_OK"), ButtonsTheme::GREEN_BIG);
    addChild(ControlFactory::getButton(getLS("LOGIN_FORGOT_CREDENTIALS"), ButtonsTheme::BLUE,
                                       flow.bind(&LoginScreenManager::onForgotCredentialsBtn)));
    if (AppParams::PRESET.ENABLE_ADMIN_TOOLS)
        addAdminForm();
    usernameText_->setFocus();
    Analytics::logGlobalEvent(AnalyticsEvent::SAW_LOGIN_SCREEN);
}

std::optional<vec::Markup> LoginScreen::findProblem() const
{
    if (username().isEmpty())
        return getLSMarkup("LOGIN_WARN_NO_USERNAME");
    if (password().isEmpty())
        return getLSMarkup("LOGIN_WARN_NO_PASSWORD");
    // Emptiness is tested first so that a missing password gets its own message. The password is
    // taken as typed, while the username is trimmed: " anna " signs in as "anna", but a space in
    // the password counts.
    if (!PlayerPassword::isValidPassword(password()))
        return vec::Markup::escape(PlayerPassword::wrongPasswordMessage());
    return {};
}

void LoginScreen::submit()
{
    logger.info("Signing in as {0} ...", username());
    const auto settle = LoadingDialog::wait().releaser();
    Account::login(username(), password(), std::bind_front(onLogin, settle), AppError::getHandler({.settle = settle}));
}

// These inputs stand outside the card and do not go through addField, so neither the return key's
// path nor findProblem() covers them. Their text is read when the button is pressed.
void LoginScreen::addAdminForm()
{
    const auto playerId = addChild(ControlFactory::getTextInput());
    const auto secret = addChild(ControlFactory::getTextInput({.password = true}));
    addChild(ControlFactory::getButton({}, {}, [playerId, secret] {
        Account::adminReconnect(playerId->text(), secret->text(), completeLogin, AppError::getHandler());
    }));
}

} // namespace brivio
