/*
 * Takes an e-mail address, asks the server to send the credentials there, and goes back once the
 * player confirms the success message. A failure goes to AppError's handler and the player stays
 * on the form.
 */
#include "game/screens/account/ForgotCredentialsScreen.h"

#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/data/Account.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/AccountRules.h"
#include "game/screens/managers/ScreenManager.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

constexpr double CONTROLS_GAP = 25;

void credentialsEmailed(const Callback& settle, const QString& email, const Callback& onOk)
{
    // Ends the wait first, so that the loading dialog does not stand over the alert.
    settle();
    AlertBlue::show(getLSMarkup("FORGOT_CREDENTIALS_SUCCESS", email),
                    {.title = getLS("FORGOT_CREDENTIALS_SUCCESS_TITLE"), .buttons = okButton(onOk)});
}

} // namespace

void ForgotCredentialsScreen::initialize()
{
    // The base class sets up the form that the next calls add to.
    FormScreen::initialize();
    setCardGap(CONTROLS_GAP);
    emailText_ = addField({.emailKeyboard = true, .prompt = getLSMarkup("FORGOT_CREDENTIALS_PROMPT_EMAIL")});
    addSubmitButton(getLS("FORGOT_CREDENTIALS_BTN"), ButtonsTheme::GREEN);
    emailText_->setFocus();
}

std::optional<vec::Markup> ForgotCredentialsScreen::findProblem() const
{
    // The address is trimmed, so blanks alone count as empty and get this message and not the one
    // about a wrong format.
    if (email().isEmpty())
        return getLSMarkup("FORGOT_CREDENTIALS_WARN_NO_EMAIL");
    if (!isValidEmail(email()))
        return getLSMarkup("REGISTER_WARN_INVALID_EMAIL");
    return {};
}

void ForgotCredentialsScreen::submit()
{
    const Callback goBack = bind([this] { ScreenManager::moveFrom(*this, ScreenManager::Step::Back); });
    const auto settle = LoadingDialog::wait().releaser();
    // Both outcomes hold settle, so either ends the wait. The address is bound now, so the message
    // names the one that was sent.
    Account::emailCredentials(email(), std::bind_front(credentialsEmailed, settle, email(), goBack),
                              AppError::getHandler({.settle = settle}));
}

} // namespace brivio
