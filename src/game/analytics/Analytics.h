#pragma once

#include "game/model/Types.h"

namespace brivio {

class PlayerDevice;

/// The home screen's tabs, as the analytics know them.
struct AnalyticsTab {
    static constexpr auto HEADS_UP = "HomeScreen.Tab.HeadsUp";
    static constexpr auto CHALLENGES = "HomeScreen.Tab.Challenges";
    static constexpr auto TOURNAMENTS = "HomeScreen.Tab.Tournaments";
};

/// Reports what the player does. Every operation only queues, and does nothing when the preset has analytics off.
class Analytics {
public:
    /// How the opponent of the coming heads-up was found, such as "Random". The next "Turn played" takes it.
    static inline QString currentOpponentSearchMethod;
    /// Where the player ran out of coins. No event carries it.
    static inline QString currentWhereProperty;

    /// Once the locale and the cluster are known. Sign-ins, coins, jokers and invitations are then followed on the bus.
    static void init();

    /// The name is one of AnalyticsEvent's.
    static void logGlobalEvent(const QString& name, const amf::Map& properties = {});

    // The player's profile.
    /// Sends the balances, the friend count and the favourite themes, where they have changed.
    static void syncUserProperties();
    static void syncUsername();
    static void linkedToFB();
    static void enabledPushes();
    static void disabledPushes(const RefList<PlayerDevice>& remainingDevices);
    /// Credits the players who have brought the signed-in one to the game.
    static void incrementReferralsOf(const QStringList& playerIds);

    // Play.
    /// After the turn has been counted in the statistics.
    static void finishedTurn(const Ref<Turn>& turn);
    static void boughtTheme(const Ref<Theme>& theme, int price);
    static void tournamentSavingShown();
    static void tournamentSavingHidden();
    static void launchedTutorial();
    static void finishedTutorial();
    /// With the id of the home tab that was tapped.
    static void clickedGameModeSubBtn(const QString& tabId);

    // Other players.
    /// From "Profile", "FriendList" or "Replay".
    static void addedFriend(const Ref<Player>& newFriend, const QString& screen);
    /// From "Profile" or "Replay".
    static void sentChatMessage(const QString& screen);
    static void openedPlayerProfile(const Ref<Player>& player);
    static void sawRankings();
    static void nudged();
    static void invitedUnknownEmail();

    // Sharing and prompts.
    static void shared(const QString& channel, const QString& sharedInfo);
    static void displayedFbLikeAlert();
    static void likedFacebookPage();
    static void sawFBPeriodicRequestsAlert(int targets);
    static void acceptedFBPeriodicRequests(int targets);
    static void sentFBPeriodicRequests(int targets);
    static void displayedAppRater();
    static void ratedApp();

    // The shops.
    static void openedCoinsPanel();
    /// For "Coins" or a "Ticket".
    static void watchedIncentivizedAd(const QString& rewardType);
};

} // namespace brivio
