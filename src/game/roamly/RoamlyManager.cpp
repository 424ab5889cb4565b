/*
 * Connects the nearby-players service with the game's players, turns and cache. init() registers
 * the listeners, after which the service's events and the game's own drive the rest: a login names
 * the user, a proposed list is vetted against the backend, a picked person is remembered, and a
 * turn played against that person is reported back. One file-wide state is shared by these steps.
 * The public operations first check roamlyIsUsable() and otherwise do nothing.
 */
#include "game/roamly/RoamlyManager.h"

#include "game/App.h"
#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/device/Device.h"
#include "game/event/AppEvent.h"
#include "game/model/HeadsUpGame.h"
#include "game/roamly/Roamly.h"
#include "game/service/AppService.h"
#include "game/settings/Deployment.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"RoamlyManager"};

struct State {
    bool isInitialized = false;
    // Set when a person is picked and cleared once the report of a game against them has been
    // answered. Empty means that there is nothing to report.
    QString currentAcquaintanceId;
    QStringList validatedUsersIds;
    RefList<Player> loadedPlayers;
    std::function<void(const QString&)> startNewGameCallback;
    /// Tells the answers of overlapping validations apart: only the latest one is heard.
    int validation = 0;
} state;

// Read from the config at each call, with a separate switch for each platform, so the service can
// become unusable in the middle of a launch.
bool isEnabled()
{
    return Config::getBoolean(Device::isIos() ? "ENABLE_ROAMLY_IOS" : "ENABLE_ROAMLY_ANDROID");
}

void setUser()
{
    // At login the username may still be empty. Nothing is sent then, and the USERNAME_PICKED_UP
    // event brings the player here again.
    if (!RoamlyManager::roamlyIsUsable() || !GameData::isSignedIn() || GameData::player->uniqueUsername.isEmpty())
        return;
    logger.info("Setting Roamly user...");
    Roamly::setUser(GameData::player->id, GameData::player->uniqueUsername);
}

void onStartNewGame(const RoamlyStartNewGameEvent& event)
{
    logger.info("Starting a new game against {0}", event.userId);
    // Remembered before the callback runs, so that whatever the callback starts already sees the
    // new id.
    state.currentAcquaintanceId = event.userId;
    callIfSet(state.startNewGameCallback, event.userId);
}

// Returns the ids for which `leaves` is false, in their old order; the caller's list is untouched
// because `ids` is a copy.
QStringList without(QStringList ids, const std::function<bool(const QString&)>& leaves)
{
    ids.removeIf(leaves);
    return ids;
}

// The service wants the ids to exclude, so the kept ones are taken out of the full list. With a, b
// and c proposed, b already in a game and c unknown to the backend, only a is kept and b and c are
// sent.
void answerValidation(const QStringList& ids, const QStringList& kept)
{
    Roamly::didValidateUsersList(without(ids, [&](const QString& id) { return kept.contains(id); }));
}

void onValidateUsers(const RoamlyValidateUsersEvent& event)
{
    QStringList ids;
    for (const Ref<RoamlyUser>& user : event.usersToValidate) {
        logger.info("To validate: {0}", user->toString());
        ids << user->id;
    }
    // People with whom the player already has a heads-up game are dropped before the backend is
    // asked.
    state.validatedUsersIds = without(ids, HeadsUps::isPlayingWith);
    if (state.validatedUsersIds.isEmpty()) {
        logger.info("No valid Roamly users.");
        // Nobody is left to load, so all the proposed ids are excluded at once. The service waits
        // for an answer and must get one here too.
        return Roamly::didValidateUsersList(ids);
    }
    logger.info("Loading {0} related players...", state.validatedUsersIds.size());
    // The number is captured by both callbacks below. If a second validation starts while the
    // first is loading, the state holds 2, and the first one's answer, carrying 1, is ignored.
    const int validation = ++state.validation;
    const auto onLoaded = [ids, validation](const RefList<Player>& players) {
        if (validation != state.validation)
            return;
        state.loadedPlayers = players;
        QStringList kept;
        // Only ids for which the backend returned a player are kept; an id it does not know ends
        // up among the excluded.
        for (const QString& id : state.validatedUsersIds) {
            if (std::ranges::any_of(players, hasId(id)))
                kept << id;
        }
        answerValidation(ids, kept);
    };
    // When loading fails nobody can be confirmed, so every proposed id is excluded and the service
    // is still answered.
    AppService::getPlayersWithIds(state.validatedUsersIds, onLoaded, [ids, validation](const Ref<BackendError>&) {
        if (validation == state.validation)
            Roamly::didValidateUsersList(ids);
    });
}

void onTurnPlayed(const Ref<Turn>& turn)
{
    // Cheap tests come before the casts below, as this runs for every turn played.
    if (!RoamlyManager::roamlyIsUsable() || state.currentAcquaintanceId.isEmpty() || !GameData::isSignedIn())
        return;
    if (!std::dynamic_pointer_cast<HeadsUpTurn>(turn))
        return;
    const auto game = std::dynamic_pointer_cast<TwoPlayersGame>(turn->getGame());
    const Ref<Player> opponent = game ? game->getOpponent(GameData::player) : nullptr;
    // A turn against someone else leaves the remembered person in place: after picking A, a turn
    // against B reports nothing and A stays pending.
    if (!opponent || opponent->id != state.currentAcquaintanceId)
        return;
    logger.info("Player just played a game against an acquaintance, sending it to Roamly.");
    Roamly::postAcquaintanceEvent(
        state.currentAcquaintanceId,
        [] {
            logger.info("Acquaintance posted sucesfully.");
            state.currentAcquaintanceId.clear();
        },
        [](const RoamlyError& error) {
            logger.warn("Acquaintance post failed : {0}", error.toString());
            // Cleared after a failure as well, so a failed report is not tried again on the next
            // turn.
            state.currentAcquaintanceId.clear();
        });
}

} // namespace

void RoamlyManager::init()
{
    logger.info("Initializing Roamly...");
    state.isInitialized = false;
    if (!isEnabled())
        return logger.info("Roamly is disabled in config, aborting init.");

    Roamly::log.sendTo("RoamlyManager", "[Roamly]");
    // Both listeners are in place before Roamly::init(), so an event raised as soon as the
    // extension starts is not lost.
    Roamly::events().addEventListener(Roamly::SHOULD_START_NEW_GAME, runtime::forever(), onStartNewGame);
    Roamly::events().addEventListener(Roamly::VALIDATE_USERS_LIST, runtime::forever(), onValidateUsers);
    // The service keeps its debug output in every build.
    Roamly::init(Deployment::current().roamlyKey, true);
    App::addEventListener(AppEvent::LOGIN, [](const LoginEvent&) { setUser(); });
    App::addEventListener(AppEvent::USERNAME_PICKED_UP, setUser);
    App::addEventListener(AppEvent::TURN_PLAYED, onTurnPlayed);
    state.isInitialized = true;
    logger.info("Roamly initialized.");
}

bool RoamlyManager::roamlyIsUsable()
{
    // The order matters: Roamly::isCompatible() throws before Roamly::init(), and the flag in
    // front keeps it from being called then.
    return state.isInitialized && isEnabled() && Roamly::isCompatible();
}

void RoamlyManager::openOverlay(std::function<void(const QString&)> startNewGame)
{
    if (!roamlyIsUsable())
        return;
    // Replaces the callback of the previous opening. It is kept after use, so a later pick runs it
    // again.
    state.startNewGameCallback = std::move(startNewGame);
    logger.info("Opening overlay...");
    Roamly::openOverlay();
}

void RoamlyManager::updateAcquaintances()
{
    if (!roamlyIsUsable() || !GameData::isSignedIn())
        return;
    logger.info("Updating acquaintances list ...");
    // Copied now, to be compared with whoever is signed in when the answer arrives.
    const QString playerId = GameData::player->id;
    Roamly::getAcquaintances(
        [playerId](const RoamlyUsers& users) {
            // They are the list of whoever asked; once that player has gone, nobody owns them.
            if (!GameData::isSignedIn() || GameData::player->id != playerId)
                return logger.info("Dropping the acquaintances of a player who has left.");
            Cache::acquaintances.put(users);
            logger.info("{0} acquaintances stored.", users.size());
            App::dispatchEventWith(AppEvent::ACQUAINTANCES_UPDATED);
        },
        [](const RoamlyError& error) {
            logger.info("Error while retrieving acquaintances from Roamly : {0}", error.toString());
        });
}

bool RoamlyManager::isAcquaintance(const Ref<Player>& player)
{
    if (!roamlyIsUsable() || !player || !GameData::isSignedIn())
        return false;
    // Looks only at the cached list and asks the service nothing, so the answer is as fresh as the
    // last successful updateAcquaintances().
    return std::ranges::any_of(Cache::acquaintances.get(), hasId(player->id));
}

void RoamlyManager::openUserProfile(const Ref<Player>& player)
{
    if (!roamlyIsUsable() || !player)
        return;
    logger.info("Opening Roamly profile of {0}", player->toString());
    Roamly::openUserProfile(
        player->id, [] { logger.info("Profile opened."); },
        [](const RoamlyError& error) { logger.info("Failed to open profile : {0}", error.toString()); });
}

// Refers to the live state, which changes when a person is picked or a report is answered; copy it
// to keep the value.
const QString& RoamlyManager::currentAcquaintanceId()
{
    return state.currentAcquaintanceId;
}

} // namespace brivio
