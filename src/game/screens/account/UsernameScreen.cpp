/*
 * Has a signed-in player choose a unique username and moves forward once Account has accepted it.
 * A refused name can bring up suggestions, and picking one calls pickUpUsername() again, so the
 * request repeats until a name goes through or the player returns to the form.
 */
#include "game/screens/account/UsernameScreen.h"

#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/dialogs/UsernameSuggestPanel.h"
#include "game/data/Account.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/managers/ScreenManager.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

void UsernameScreen::initialize()
{
    FormScreen::initialize();
    addExplanation(getLS("REGISTER_FB_PICKUP_USERNAME"));
    usernameText_ = addUsernameField(Player::UNIQUE_USERNAME_MAX_LENGTH);
    addSubmitButton(getLS("STD_OK"), ButtonsTheme::GREEN);
    // Only for an existing account that has an address and is not a Facebook player; the alert's
    // text includes that address.
    if (!isNew && !email.isEmpty() && !GameData::requirePlayer().isFacebookPlayer())
        explainToOldPlayer();
    Analytics::logGlobalEvent(AnalyticsEvent::SAW_USERNAME_SCREEN);
    SplashScreen::hide();
}

std::optional<vec::Markup> UsernameScreen::findProblem() const
{
    if (username().isEmpty())
        return getLSMarkup("REGISTER_WARN_NO_USERNAME");
    if (!Player::isValidUniqueUsername(username()))
        return vec::Markup::escape(Player::getInvalidUsernameMessage(username()));
    return {};
}

void UsernameScreen::explainToOldPlayer() const
{
    AlertBlue::show(getLSMarkup("REGISTER_FB_USERNAME_OLD_USERS", email),
                    {.title = getLS("REGISTER_FB_USERNAME_OLD_USERS_TITLE")});
}

void UsernameScreen::pickUpUsername(const QString& name)
{
    // Each attempt opens a wait of its own, and both the success callback and the suggestion
    // handler are given its releaser.
    const auto settle = LoadingDialog::wait().releaser();
    const auto pickedUp = [settle,
                           moveOn = bind([this] { ScreenManager::moveFrom(*this, ScreenManager::Step::Forward); })] {
        settle();
        // Comes after the name has been accepted, so that analytics does not pick up a name that
        // was refused.
        Analytics::syncUsername();
        moveOn();
    };
    // A picked suggestion comes straight back here without passing findProblem(), which looks only
    // at the text field.
    Account::pickUpUsername(name, pickedUp,
                            UsernameSuggestPanel::getHandler(bind(&UsernameScreen::pickUpUsername), settle));
}

} // namespace brivio
