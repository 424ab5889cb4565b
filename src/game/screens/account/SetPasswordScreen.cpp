/*
 * Asks for one password, under an explanation, then sends it to Account in a single call that sets
 * it and signs the player out. The base class runs submit() only once findProblem() returns
 * nothing.
 */
#include "game/screens/account/SetPasswordScreen.h"

#include "game/controls/dialogs/LoadingDialog.h"
#include "game/data/Account.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/AccountRules.h"

namespace brivio {

SetPasswordScreen::SetPasswordScreen()
    : FormScreen(getLS("SETTINGS_LOGOUT"))
{
}

void SetPasswordScreen::initialize()
{
    FormScreen::initialize();
    // Must come before the field, which makes the card: the explanation then stands above it and
    // the card leaves room for the mascot.
    addExplanation(getLS("DISCONNECT_SET_PASSWORD_EXPLANATION"));
    passwordText_ = addPasswordField();
    labelReturnKeys();
    addSubmitButton(getLS("DISCONNECT_SET_PASSWORD_BTN"), ButtonsTheme::GREEN_BIG);
}

std::optional<vec::Markup> SetPasswordScreen::findProblem() const
{
    if (password().isEmpty())
        return getLSMarkup("REGISTER_WARN_NO_PASSWORD");
    if (!PlayerPassword::isValidPassword(password()))
        return vec::Markup::escape(PlayerPassword::wrongPasswordMessage());
    return {};
}

void SetPasswordScreen::submit()
{
    // The wait goes on through the sign-out, into the sign-in flow.
    auto wait = LoadingDialog::wait();
    // Success and failure each get a releaser of the same wait.
    Account::setPasswordAndLogout(password(), wait.releaser(), AppError::getHandler({.settle = wait.releaser()}));
}

} // namespace brivio
