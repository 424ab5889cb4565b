/*
 * Carries out changes to the signed-in player's coins, tickets and rating, and to the session
 * around them, and announces them as events on App. init() connects reported events to payments,
 * maintenance, logout and reloads. Coin and ticket changes pass requireCredit() first, then alter
 * the balance, then dispatch, so listeners read the new value. Updates from the backend come in
 * through processAppUpdate(), and finished games through sawResults().
 */
#include "game/data/GameData.h"

#include "game/App.h"
#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/AppUpdateProcessing.h"
#include "game/data/Challenges.h"
#include "game/data/HeadsUps.h"
#include "game/data/SocialNetwork.h"
#include "game/data/Tickets.h"
#include "game/event/ScreenReactions.h"
#include "game/model/Prices.h"
#include "game/request/RequestManager.h"
#include "game/service/AppService.h"
#include "game/service/GameService.h"
#include "game/service/UserService.h"

namespace brivio {

namespace {

// Runs before a balance is touched, so a negative amount throws with nothing changed. Zero passes;
// each caller then returns without dispatching an event.
void requireCredit(int amount, const char* whenNegative)
{
    GameData::requirePlayer();
    if (amount < 0)
        throw Error(whenNegative);
}

// Handles the event after the fact, with the price looked up here from the difficulty. The balance
// is not checked, so whoever raises the event must have asked hasEnoughCoins() before.
void payForJostle(int difficulty)
{
    GameData::spendCoins(GameData::getJostleQuestionPrice(difficulty));
    GameService::jostleQuestion(difficulty);
}

void payForShake()
{
    GameData::spendCoins(GameData::getShakeThemePrice());
    GameService::shakeThemes();
}

void finishLogout(const Callback& settled)
{
    // Cleared before LOGOUT goes out, so a listener that calls hasEnoughCoins() or
    // hasEnoughTickets() gets false instead of the old player's answer.
    GameData::player = nullptr;
    App::dispatchEventWith(AppEvent::LOGOUT);
    callIfSet(settled);
    ScreenReactions::get().showSignIn();
}

} // namespace

void GameData::init()
{
    App::addEventListener(AppEvent::QUESTION_JOSTLED, payForJostle);
    App::addEventListener(AppEvent::THEMES_SHAKED, payForShake);
    App::addEventListener(AppEvent::MAINTENANCE_REPORTED, enterMaintenance);
    // A lambda is needed because a pointer to logout() would not carry its default argument.
    App::addEventListener(AppEvent::SESSION_REFUSED, [] { logout(); });
    App::addEventListener(AppEvent::BALANCE_REFUSED, [] { loadAppUpdate({}); });
}

void GameData::login(const Ref<Player>& newPlayer, const QString& email, bool subscribed)
{
    // Set before the event, so that LOGIN listeners can already read the player.
    player = newPlayer;
    App::dispatchEventWith(AppEvent::LOGIN, {email, subscribed});
}

void GameData::logout(const Callback& settled)
{
    // With nobody signed in nothing happens, and `settled` does not run either.
    if (!player)
        return;
    // bind_front copies `settled`, which is only a reference here and may be gone when the backend
    // answers.
    const auto finish = std::bind_front(finishLogout, settled);
    UserService::logout([finish] {
        const SocialNetwork& network = SocialNetwork::get();
        // The social session, if there is one, is closed before the player is cleared; both
        // branches end in finishLogout().
        network.hasSession() ? network.closeSession(finish) : finish();
    });
}

void GameData::fetchedPlayerData()
{
    Cache::playerDataIsCached.put(true);
}

bool GameData::isFetchedForPlayer()
{
    return Cache::playerDataIsCached.get();
}

void GameData::addCoins(int amount, int earnedCoinsForStats, int earnedCoinsForAnalytics)
{
    requireCredit(amount, "Cannot add a negative amount of coins, use spendCoins() instead.");
    if (amount == 0)
        return;
    player->coins += amount;
    // -1 stands for "not given". addCoins(50) dispatches {50, 50, 50}, addCoins(50, 0) dispatches
    // {50, 0, 0}, and addCoins(50, 0, 50) dispatches {50, 0, 50}.
    const int forStats = earnedCoinsForStats == -1 ? amount : earnedCoinsForStats;
    const int forAnalytics = earnedCoinsForAnalytics == -1 ? forStats : earnedCoinsForAnalytics;
    App::dispatchEventWith(AppEvent::COINS_CHANGED, {amount, forStats, forAnalytics});
}

void GameData::spendCoins(int amount)
{
    requireCredit(amount, "Cannot spend a negative amount of coins, use addCoins() instead.");
    if (amount == 0)
        return;
    player->coins -= amount;
    // A debit sends just the signed change, with no amounts for statistics: spending 30 dispatches
    // {-30}.
    App::dispatchEventWith(AppEvent::COINS_CHANGED, {-amount});
}

bool GameData::hasEnoughCoins(int amount)
{
    // Without a player the answer is false, so this can be asked at any time.
    return player && player->coins >= amount;
}

int GameData::getJostleQuestionPrice(int difficulty)
{
    return Prices::jostleQuestion(difficulty);
}

int GameData::getShakeThemePrice()
{
    return Prices::shakeThemes();
}

int GameData::getPlayerEarnedCoinsForGame(const Ref<Player>& earner, const Ref<TwoPlayersGame>& game)
{
    return Prices::earnedCoins(*game, earner);
}

void GameData::addTickets(int count)
{
    requireCredit(count, "Cannot add a negative amount of tickets.");
    if (count == 0)
        return;
    Tickets::addTickets(count);
    App::dispatchEventWith(AppEvent::TICKETS_CHANGED);
}

void GameData::consumeTickets(int count)
{
    requireCredit(count, "Cannot spend a negative amount of tickets.");
    if (count == 0)
        return;
    Tickets::consumeTickets(count);
    App::dispatchEventWith(AppEvent::TICKETS_CHANGED);
}

int GameData::getAvailableTickets()
{
    requirePlayer();
    return Tickets::getAvailableTickets();
}

bool GameData::hasEnoughTickets(int count)
{
    return player && Tickets::hasEnoughTickets(count);
}

void GameData::applyEloRatingDiff(int diff)
{
    // Returns before requirePlayer(), so a zero difference needs no player. A negative one is
    // valid and lowers the rating.
    if (diff == 0)
        return;
    requirePlayer().eloRating += diff;
    App::dispatchEventWith(AppEvent::ELO_RATING_CHANGED, diff);
}

bool GameData::hasPlayedAtLeastGivenNumberOfTurns(int turns)
{
    // The limit is inclusive: 10 turns played satisfy a request for 10.
    return toInt(AchievementsProgress::getPlayerProgress(StatCriteria::PLAY_TURNS)) >= turns;
}

bool GameData::isNonPayingUser()
{
    // A player counts as non-paying only after enough turns. With 20 configured, someone with no
    // purchases and 19 turns gets false, and true from turn 20 on.
    return !requirePlayer().isPremium
        && toInt(AchievementsProgress::getPlayerProgress(StatCriteria::PURCHASE_PRODUCTS)) <= 0
        && hasPlayedAtLeastGivenNumberOfTurns(Config::getInt(Player::TURNS_PLAYED_NON_PAYING_USER));
}

bool GameData::hasFreeAvatarCustomizationToken()
{
    // Both turn limits must be met, so the higher one decides. isNonPayingUser() has to stay
    // first, because it calls requirePlayer() before `player` is dereferenced below.
    return isNonPayingUser() && hasPlayedAtLeastGivenNumberOfTurns(Config::getInt(Player::TURNS_PLAYED_FOR_AVATAR))
        && player->freeAvatarToken != 0;
}

void GameData::enterMaintenance(const Ref<BackendError>& error)
{
    // Raised before the event and the screen, so code that either of them runs already sees
    // maintenance.
    inMaintenance = true;
    const QString message = error->errorData.isNull() ? QString() : error->errorData.toString();
    App::dispatchEventWith(AppEvent::ENTER_MAINTENANCE, message);
    ScreenReactions::get().showMaintenance(message);
}

void GameData::exitMaintenance()
{
    // Lowered before the queue restarts and listeners are told, so neither finds the flag still
    // set.
    inMaintenance = false;
    RequestManager::startNext();
    App::dispatchEventWith(AppEvent::EXIT_MAINTENANCE);
}

void GameData::cacheGame(const Ref<Game>& game)
{
    if (!game)
        throw Error("Cannot cache a null game!");
    // The store is chosen by the object's dynamic type. Any other kind of game throws rather than
    // being dropped silently.
    if (const auto headsUp = std::dynamic_pointer_cast<HeadsUpGame>(game))
        HeadsUps::cache(headsUp);
    else if (const auto challenge = std::dynamic_pointer_cast<ChallengeGame>(game))
        Challenges::cache(challenge);
    else
        throw Error("Invalid game type : " + game->className());
}

bool GameData::sawResults(const Ref<TwoPlayersGame>& game)
{
    // This check keeps a game from paying twice. The game is marked as seen and cached before the
    // coins are added, so a repeated call stops here.
    if (game->hasSeenResults(player))
        return false;
    GameService::sawResults(game);
    game->sawResults(player);
    cacheGame(game);

    const int earned = getPlayerEarnedCoinsForGame(player, game);
    // The statistics get the game's own figure for achievements, the analytics the full amount.
    // With 40 earned and 25 for achievements, the event carries {40, 25, 40}.
    addCoins(earned, game->getEarnedCoinsForAchievement(player, earned), earned);
    AchievementsProgress::finishedGame(game);
    return true;
}

void GameData::loadAppUpdate(Callback onComplete, FailureCallback onFailure, Callback onStalled)
{
    AppService::getAppUpdate(storingThen(processAppUpdate, onComplete), std::move(onFailure), std::move(onStalled));
}

void GameData::processAppUpdate(const Ref<AppUpdateResult>& update)
{
    // Reference data goes in for every update and ahead of the player's data, which is stored only
    // when the update is of the type that has it.
    storeReferenceData(*update);
    if (const auto withPlayer = std::dynamic_pointer_cast<AppUpdateWithPlayerResult>(update))
        storePlayerData(*withPlayer);
}

void GameData::loadMaintenanceUpdate(Callback onArrived, Callback onComplete, FailureCallback onFailure)
{
    // Folding `onArrived` into the storing step puts it ahead of processAppUpdate().
    const auto process = [onArrived = std::move(onArrived)](const Ref<AppUpdateResult>& update) {
        callIfSet(onArrived);
        processAppUpdate(update);
    };
    AppService::getMaintenanceUpdate(storingThen(process, std::move(onComplete)), std::move(onFailure));
}

void GameData::earnTicketsForAd(int count)
{
    addTickets(count);
    AppService::giveTicketsAfterIncentivizedAd();
}

void GameData::earnCoinsForAd(int amount)
{
    // Explicit zeros instead of the defaults: advert coins raise the balance but do not count as
    // earned. A reward of 20 dispatches {20, 0, 0}.
    addCoins(amount, 0, 0);
    AppService::giveCoinsAfterIncentivizedAd();
}

void GameData::earnCoinsForInvitations(int amount)
{
    // With the default amounts these coins count in full as earned, unlike those for adverts.
    addCoins(amount);
    AppService::giveRewardForPeriodicFBRequest();
}

void GameData::earnCoinsForSharing(int amount)
{
    addCoins(amount);
    AppService::giveRewardForSharingApp();
}

void GameData::earnCoinsForLiking(int amount)
{
    AppService::giveBonusCoinsForLikingFb();
    addCoins(amount);
}

void GameData::acceptTicketsFrom(const QStringList& playerIds)
{
    AppService::gainTicketsFromFriends(playerIds);
}

} // namespace brivio
