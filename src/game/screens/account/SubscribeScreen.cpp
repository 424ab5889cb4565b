/*
 * Registers a new player with the fields that the test group calls for. A submitted form is copied
 * into a Registration and passed by value from step to step: a confirmation if the address was
 * left blank, a check that the username is free, the sign-up itself, and the move to the next
 * screen. A name picked from the suggestions goes back to the username check with the rest of the
 * form unchanged. The test group is read once, in the constructor, so the fields and the later
 * decisions agree.
 */
#include "game/screens/account/SubscribeScreen.h"

#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/dialogs/UsernameSuggestPanel.h"
#include "game/data/Account.h"
#include "game/data/PrePlayerTests.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/AccountRules.h"
#include "game/screens/managers/ScreenManager.h"

namespace brivio {

namespace {

using Registration = SubscribeScreen::Registration;

// An installation that has drawn no group is asked for everything, and has to confirm a blank
// address.
SubscriptionTestGroup testGroup()
{
    if (const auto* drawn = PrePlayerTests::getSubscribeTestGroup())
        return *drawn;
    return {.withEmail = true, .withPassword = true, .withBlankEmailConfirmation = true};
}

// Takes over the wait begun for the username check, so one loading dialog spans both requests. It
// is released before the screen is left, or by the error handler on failure.
void subscribe(LoadingDialog::Wait wait, const Registration& form, const Callback& moveOn)
{
    Account::subscribe(
        form.username, form.password, form.email,
        [wait, moveOn]() mutable {
            wait.release();
            moveOn();
        },
        AppError::getHandler({.settle = wait.releaser()}));
}

/// `moveOn` leaves the subscription screen once the player is signed in.
void checkUsernameAvailability(const Registration& form, const Callback& moveOn)
{
    // Only the username changes. The picked name is checked like a typed one, so this can go round
    // several times until a name is accepted.
    const auto onSuggestionPickedUp = [form, moveOn](const QString& username) {
        checkUsernameAvailability({username, form.password, form.email}, moveOn);
    };
    auto wait = LoadingDialog::wait();
    Account::checkUsernameAvailability(
        form.username, [form, wait, moveOn] { subscribe(wait, form, moveOn); },
        UsernameSuggestPanel::getHandler(onSuggestionPickedUp, wait.releaser()));
}

} // namespace

SubscribeScreen::SubscribeScreen()
    : group_(testGroup())
{
}

void SubscribeScreen::initialize()
{
    FormScreen::initialize();
    usernameText_ = addUsernameField(Player::UNIQUE_USERNAME_MAX_LENGTH);
    if (group_.withPassword)
        passwordText_ = addPasswordField();
    if (group_.withEmail)
        emailText_ = addField({.emailKeyboard = true, .prompt = getLSMarkup("REGISTER_PROMPT_EMAIL_2")});
    // The last field depends on the group: the address if there is one, else the password, else
    // the username. Labelling after all of them puts "done" on the right one.
    labelReturnKeys();
    addSubmitButton(getLS("REGISTER_BTN"), ButtonsTheme::GREEN_BIG);
    Analytics::logGlobalEvent(AnalyticsEvent::SAW_SUBSCRIBE_SCREEN);
}

std::optional<vec::Markup> SubscribeScreen::findProblem() const
{
    // The names are bound by position and must keep the order of Registration's members. Missing
    // entries are reported before malformed ones, so an empty username is never described as an
    // invalid one.
    const auto [username, password, email] = registration();
    if (username.isEmpty())
        return getLSMarkup("REGISTER_WARN_NO_USERNAME");
    if (password && password->isEmpty())
        return getLSMarkup("REGISTER_WARN_NO_PASSWORD");
    if (!Player::isValidUniqueUsername(username))
        return vec::Markup::escape(Player::getInvalidUsernameMessage(username));
    if (password && !PlayerPassword::isValidPassword(*password))
        return vec::Markup::escape(PlayerPassword::wrongPasswordMessage());
    // A blank address is no problem here; submit() decides whether it needs confirming.
    if (email && !email->isEmpty() && !isValidEmail(*email))
        return getLSMarkup("REGISTER_WARN_INVALID_EMAIL");
    return {};
}

void SubscribeScreen::submit()
{
    const Registration form = registration();
    // An address that was not asked for is none and goes straight on; only one that was asked for
    // and left empty can lead to the confirmation.
    if (form.email && form.email->isEmpty() && group_.withBlankEmailConfirmation)
        confirmBlankEmail();
    else
        checkUsernameAvailability(form, bind([this] { ScreenManager::moveFrom(*this, ScreenManager::Step::Forward); }));
}

// A null input pointer means that the group left the field out, which gives none rather than an
// empty text. The username and the address are trimmed, the password is not.
Registration SubscribeScreen::registration() const
{
    return {
        .username = usernameText_->text().trimmed(),
        .password = passwordText_ ? passwordText_->text() : OptionalText(),
        .email = emailText_ ? emailText_->text().trimmed() : OptionalText(),
    };
}

// The form is read while the alert is being built, so OK registers exactly what was submitted.
// Cancel has no action of its own, and the form stays as it was.
void SubscribeScreen::confirmBlankEmail()
{
    // An alert's first button is red, and its last one green.
    ui::ButtonDescriptors buttons{
        {getLS("STD_OK"), [form = registration(), moveOn = bind([this] {
                                                      ScreenManager::moveFrom(*this, ScreenManager::Step::Forward);
                                                  })] { checkUsernameAvailability(form, moveOn); }},
        {getLS("STD_CANCEL")}};
    // As listed, OK comes first and is red, and Cancel is green. Reversed, Cancel comes first in
    // red and OK last in green.
    if (group_.withBlankEmailConfirmationOKGreen)
        std::ranges::reverse(buttons);
    AlertBlue::show(getLSMarkup("REGISTER_WARN_NO_EMAIL"),
                    {.title = getLS("REGISTER_WARN_NO_EMAIL_TITLE"), .buttons = buttons});
}

} // namespace brivio
