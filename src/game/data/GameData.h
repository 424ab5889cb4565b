#pragma once

#include "game/backend/Session.h"
#include "game/model/BackendError.h"

namespace brivio {

class AppUpdateResult;

/// The state of the signed-in player. Coins, tickets and the rating change only here, and every change is announced
/// on App's bus.
class GameData : public Session {
public:
    static void init();

    static void login(const Ref<Player>& newPlayer, const QString& email, bool subscribed);
    /// Ends in the sign-in flow; `settled` runs once signed out, before the flow starts.
    static void logout(const Callback& settled = {});
    /// Notes that the home screen has loaded this player's games once.
    static void fetchedPlayerData();
    [[nodiscard]] static bool isFetchedForPlayer();

    /// Each of the two amounts for statistics defaults to the one before it.
    static void addCoins(int amount, int earnedCoinsForStats = -1, int earnedCoinsForAnalytics = -1);
    /// There is no floor: ask hasEnoughCoins first.
    static void spendCoins(int amount);
    [[nodiscard]] static bool hasEnoughCoins(int amount);
    [[nodiscard]] static int getJostleQuestionPrice(int difficulty);
    [[nodiscard]] static int getShakeThemePrice();
    [[nodiscard]] static int getPlayerEarnedCoinsForGame(const Ref<Player>& earner, const Ref<TwoPlayersGame>& game);

    static void addTickets(int count);
    /// There is no floor: ask hasEnoughTickets first.
    static void consumeTickets(int count);
    [[nodiscard]] static int getAvailableTickets();
    [[nodiscard]] static bool hasEnoughTickets(int count);

    static void applyEloRatingDiff(int diff);

    [[nodiscard]] static bool hasPlayedAtLeastGivenNumberOfTurns(int turns);
    [[nodiscard]] static bool isNonPayingUser();
    [[nodiscard]] static bool hasFreeAvatarCustomizationToken();

    static void enterMaintenance(const Ref<BackendError>& error);
    static void exitMaintenance();

    /// Stores a heads-up game or a challenge in the store of its mode.
    static void cacheGame(const Ref<Game>& game);
    /// Tells the backend that the player has seen a finished game's results, and credits what it earned them.
    /// False when they had seen them already, and nothing changes.
    static bool sawResults(const Ref<TwoPlayersGame>& game);

    /// Fetches the app update and processes it. To fetch it only, call AppService::getAppUpdate.
    /// `onStalled` is for a screen that waits for a player's update, whose failures are silent.
    static void loadAppUpdate(Callback onComplete, FailureCallback onFailure = {}, Callback onStalled = {});
    static void processAppUpdate(const Ref<AppUpdateResult>& update);
    /// The same while the backend is in maintenance, with every failure reported. `onArrived` runs when the update has
    /// come, before it is processed.
    static void loadMaintenanceUpdate(Callback onArrived, Callback onComplete, FailureCallback onFailure);

    /// The rewards of a watched advert: the device credits them and reports them.
    static void earnTicketsForAd(int count);
    static void earnCoinsForAd(int amount);
    /// The rewards of the social network: for the friends invited, for sharing the game, for liking its page.
    static void earnCoinsForInvitations(int amount);
    static void earnCoinsForSharing(int amount);
    static void earnCoinsForLiking(int amount);
    /// Takes up the tickets that these friends sent; the backend credits them, within the player's bound.
    static void acceptTicketsFrom(const QStringList& playerIds);
};

} // namespace brivio
