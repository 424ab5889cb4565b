#include "game/screens/account/ForgotCredentialsScreen.h"

#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/AccountRules.h"
#include "game/screens/managers/ScreenManager.h"
#include "game/service/UserService.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

constexpr double CONTROLS_GAP = 25;

void credentialsEmailed(const QString& email, const Callback& onOk)
{
    LoadingDialog::hide();
    AlertBlue::show(getLSMarkup("FORGOT_CREDENTIALS_SUCCESS", email),
                    {.title = getLS("FORGOT_CREDENTIALS_SUCCESS_TITLE"), .buttons = okButton(onOk)});
}

} // namespace

void ForgotCredentialsScreen::initialize()
{
    FormScreen::initialize();
    setCardGap(CONTROLS_GAP);
    emailText_ = addField({.emailKeyboard = true, .prompt = getLSMarkup("FORGOT_CREDENTIALS_PROMPT_EMAIL")});
    addSubmitButton(getLS("FORGOT_CREDENTIALS_BTN"), ButtonsTheme::GREEN);
    emailText_->setFocus();
}

std::optional<vec::Markup> ForgotCredentialsScreen::findProblem() const
{
    if (email().isEmpty())
        return getLSMarkup("FORGOT_CREDENTIALS_WARN_NO_EMAIL");
    if (!isValidEmail(email()))
        return getLSMarkup("REGISTER_WARN_INVALID_EMAIL");
    return {};
}

void ForgotCredentialsScreen::submit()
{
    const Callback goBack = bind([this] { ScreenManager::goBackFrom(*this); });
    LoadingDialog::show();
    UserService::emailCredentials(email(), std::bind_front(credentialsEmailed, email(), goBack),
                                  AppError::getHandler());
}

} // namespace brivio
