#include "game/screens/account/SubscribeScreen.h"

#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/dialogs/UsernameSuggestPanel.h"
#include "game/data/GameData.h"
#include "game/data/PrePlayerTests.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/AccountRules.h"
#include "game/screens/managers/LoginScreenManager.h"
#include "game/service/UserService.h"

namespace brivio {

namespace {

using Registration = SubscribeScreen::Registration;

SubscriptionTestGroup testGroup()
{
    if (const auto* drawn = PrePlayerTests::getSubscribeTestGroup())
        return *drawn;
    return {.withEmail = true, .withPassword = true, .withBlankEmailConfirmation = true};
}

void userCreated(const QString& email, const Ref<Player>& player)
{
    GameData::login(player, email, true);
    LoadingDialog::hide();
    if (ScreenManager::currentAs<LoginScreenManager>())
        ScreenManager::goToNextScreen();
}

void subscribe(const Registration& form)
{
    UserService::subscribe(form.username, form.password, form.email,
                           std::bind_front(userCreated, form.email.value_or("")), AppError::getHandler());
}

void checkUsernameAvailability(const Registration& form)
{
    const auto onSuggestionPickedUp = [form](const QString& username) {
        checkUsernameAvailability({username, form.password, form.email});
    };
    LoadingDialog::show();
    UserService::checkUsernameAvailability(
        form.username, [form] { subscribe(form); }, UsernameSuggestPanel::getHandler(onSuggestionPickedUp));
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
    labelReturnKeys();
    addSubmitButton(getLS("REGISTER_BTN"), ButtonsTheme::GREEN_BIG);
    Analytics::logGlobalEvent(AnalyticsEvent::SAW_SUBSCRIBE_SCREEN);
}

std::optional<vec::Markup> SubscribeScreen::findProblem() const
{
    const auto [username, password, email] = registration();
    if (username.isEmpty())
        return getLSMarkup("REGISTER_WARN_NO_USERNAME");
    if (password && password->isEmpty())
        return getLSMarkup("REGISTER_WARN_NO_PASSWORD");
    if (!Player::isValidUniqueUsername(username))
        return vec::Markup::trusted(Player::getInvalidUsernameMessage(username));
    if (password && !PlayerPassword::isValidPassword(*password))
        return vec::Markup::trusted(PlayerPassword::wrongPasswordMessage());
    if (email && !email->isEmpty() && !isValidEmail(*email))
        return getLSMarkup("REGISTER_WARN_INVALID_EMAIL");
    return {};
}

void SubscribeScreen::submit()
{
    const Registration form = registration();
    if (form.email && form.email->isEmpty() && group_.withBlankEmailConfirmation)
        confirmBlankEmail();
    else
        checkUsernameAvailability(form);
}

Registration SubscribeScreen::registration() const
{
    return {
        .username = usernameText_->text().trimmed(),
        .password = passwordText_ ? passwordText_->text() : OptionalText(),
        .email = emailText_ ? emailText_->text().trimmed() : OptionalText(),
    };
}

void SubscribeScreen::confirmBlankEmail()
{
    // An alert's first button is red, and its last one green.
    ui::ButtonDescriptors buttons{{getLS("STD_OK"), [form = registration()] { checkUsernameAvailability(form); }},
                                  {getLS("STD_CANCEL")}};
    if (group_.withBlankEmailConfirmationOKGreen)
        std::ranges::reverse(buttons);
    AlertBlue::show(getLSMarkup("REGISTER_WARN_NO_EMAIL"),
                    {.title = getLS("REGISTER_WARN_NO_EMAIL_TITLE"), .buttons = buttons});
}

} // namespace brivio
