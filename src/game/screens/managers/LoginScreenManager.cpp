/*
 * Runs the flow from the welcome screen to home. The subscribe, login and forgotten credentials
 * screens are pushed on demand, while the two completion handlers flag the screen that ends the
 * flow for pending achievements and then move on.
 */
#include "game/screens/managers/LoginScreenManager.h"

#include "game/model/Player.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{LoginScreenManager::CLASS_NAME};

} // namespace

LoginScreenManager::LoginScreenManager()
    : ScreenManager(CLASS_NAME)
{
    addScreen({.id = Screens::WELCOME_SCREEN, .clearNextScreens = true});
    setNextManager<HomeScreenManager>();
}

void LoginScreenManager::onSubscribeBtn()
{
    pushScreen(Screens::SUBSCRIBE_SCREEN, "User wants to subscribe, moving to the subscribe screen.");
}

void LoginScreenManager::onLoginBtn()
{
    pushScreen(Screens::LOGIN_SCREEN, "User wants to login, moving to the login screen.");
}

void LoginScreenManager::onForgotCredentialsBtn()
{
    pushScreen(Screens::FORGOT_CREDENTIALS_SCREEN,
               "User forgot his credentials, moving to forgot crendentials screen.");
}

void LoginScreenManager::onLoginWithFacebook(const Ref<Player>& player, bool isNew)
{
    // An empty unique username puts one more screen before home, and that screen then carries the
    // achievements flag.
    if (player->uniqueUsername.isEmpty()) {
        logger.info("The player subscribed with Facebook or is an old player that doesn't have a unique username yet, "
                    "make him pick one up.");
        addScreen(
            {.id = Screens::USERNAME_SCREEN, .data = withData(UsernameInputs{isNew}), .displayAchievements = true});
    } else {
        // With no screen added, the current one is the last of this flow, so it takes the flag
        // before goToNextScreen() leaves it.
        currentScreen().displayAchievements = true;
    }
    goToNextScreen();
}

void LoginScreenManager::onLoginComplete()
{
    currentScreen().displayAchievements = true;
    logger.info("Login complete, moving to HomeScreen.");
    goToNextScreen();
}

} // namespace brivio
