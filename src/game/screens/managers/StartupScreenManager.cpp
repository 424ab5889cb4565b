/*
 * Builds a chain that is either empty or holds just the username screen, with home as the next
 * manager in both cases.
 */
#include "game/screens/managers/StartupScreenManager.h"

#include "game/cache/Cache.h"
#include "game/model/Player.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{StartupScreenManager::CLASS_NAME};

} // namespace

StartupScreenManager::StartupScreenManager(const Ref<Player>& player)
    : ScreenManager(CLASS_NAME)
{
    setNextManager<HomeScreenManager>();
    if (!player->uniqueUsername.isEmpty()) {
        logger.info("Player successfully logged in, moving to the HomeScreen.");
        // With an empty chain, the first moveBy finds no target and leaves for home at once,
        // without showing a screen.
        return;
    }
    logger.info("The player is an old player or a facebook connected player that doesn't have a unique username yet, "
                "make him pick one up.");
    const UsernameInputs inputs{.isNew = false, .email = Cache::email.get().value_or("")};
    // Achievements pending when the player leaves this screen are spliced in before home.
    addScreen({.id = Screens::USERNAME_SCREEN, .data = withData(inputs), .displayAchievements = true});
}

} // namespace brivio
