#pragma once

#include "game/model/Types.h"
#include "platform/runtime/EventDispatcher.h"

namespace display {
class Object;
}

namespace brivio {

struct LoginEvent {
    QString email;
    /// The account has just been created.
    bool subscribed = false;
};

struct CoinsChangedEvent {
    /// Negative for spending, which leaves the two other amounts at 0.
    int amount = 0;
    int earnedCoinsForStats = 0;
    int earnedCoinsForAnalytics = 0;
};

struct FriendsInvitedEventType {
    static constexpr auto TICKET_ASKED = "Tickets asked";
    static constexpr auto TICKET_SENT = "Tickets sent";
    static constexpr auto TICKET_RECEIVED = "Tickets received";
    static constexpr auto INVITATION = "Nudge";
};

struct FriendsInvitedEvent {
    /// Social-network ids.
    QStringList sentTo;
    /// One of FriendsInvitedEventType.
    QString type;
};

struct NotificationOpenedEvent {
    /// "Push notification" or "Local notification".
    QString type;
    /// The notification's own, when it has one.
    std::optional<int> id;
};

struct JostledRankingFriendEvent {
    Ref<Player> friendPlayer;
    int playerRank = 0;
    int friendRank = 0;
};

/// The events of App's bus. docs/architecture.md lists those that let a lower layer tell a higher one a fact, with who
/// raises and who hears each.
struct AppEvent {
    template<class Data = void>
    using Type = runtime::EventType<Data>;

    static constexpr Type<LoginEvent> LOGIN{"AppEvent.Login"};
    static constexpr Type<> LOGOUT{"AppEvent.Logout"};
    /// With the server's message.
    static constexpr Type<QString> ENTER_MAINTENANCE{"AppEvent.EnterMaintenance"};
    static constexpr Type<> EXIT_MAINTENANCE{"AppEvent.ExitMaintenance"};
    /// The server no longer accepts this version: the player is to update it.
    static constexpr Type<> VERSION_REFUSED{"AppEvent.VersionRefused"};
    /// A call found the backend in maintenance, with its answer: the stores enter the maintenance.
    static constexpr Type<Ref<BackendError>> MAINTENANCE_REPORTED{"AppEvent.MaintenanceReported"};
    /// The backend ended the player's session: the stores sign the player out.
    static constexpr Type<> SESSION_REFUSED{"AppEvent.SessionRefused"};
    /// The backend could not cover a charge that the device made: the stores take the backend's balance.
    static constexpr Type<> BALANCE_REFUSED{"AppEvent.BalanceRefused"};
    static constexpr Type<CoinsChangedEvent> COINS_CHANGED{"AppEvent.CoinsChanged"};
    /// With the question's difficulty.
    static constexpr Type<int> QUESTION_JOSTLED{"AppEvent.JostleQuestion"};
    static constexpr Type<> THEMES_SHAKED{"AppEvent.ThemesShaked"};
    static constexpr Type<FriendsInvitedEvent> FRIENDS_INVITED{"AppEvent.FriendsInvited"};
    static constexpr Type<> TICKETS_CHANGED{"AppEvent.TicketsChanged"};
    /// With the tickets that an entry costs and the player does not have.
    static constexpr Type<int> TICKETS_MISSING{"AppEvent.TicketsMissing"};
    static constexpr Type<> THEMES_UPDATED{"AppEvent.ThemesUpdated"};
    static constexpr Type<> RANKINGS_UPDATED{"AppEvent.RankingsUpdated"};
    /// The nearby-players service has told who the player has met.
    static constexpr Type<> ACQUAINTANCES_UPDATED{"AppEvent.AcquaintancesUpdated"};
    /// A push has said that the player's games have changed on the server.
    static constexpr Type<> GAMES_CHANGED_PUSHED{"AppEvent.GamesChangedPushed"};
    /// The player may have completed achievements that the current screen is to show.
    static constexpr Type<> ACHIEVEMENTS_DUE{"AppEvent.AchievementsDue"};
    /// The player has posted on the social network's feed.
    static constexpr Type<> FEED_POSTED{"AppEvent.FeedPosted"};
    static constexpr Type<Ref<TournamentGame>> TOURNAMENT_STEP_ENTERED{"AppEvent.TournamentStepEntered"};
    /// With the difference.
    static constexpr Type<int> ELO_RATING_CHANGED{"AppEvent.EloRatingChanged"};
    static constexpr Type<JostledRankingFriendEvent> JOSTLED_RANKING_FRIEND{"AppEvent.JostledRankingFriend"};
    static constexpr Type<> INTERSTITIAL_DISPLAYED{"AppEvent.InterstitialDisplayed"};
    static constexpr Type<> INTERSTITIAL_FAILED{"AppEvent.InterstitialFailed"};
    static constexpr Type<> INTERSTITIAL_SHOWN{"AppEvent.InterstitialShown"};
    static constexpr Type<> INTERSTITIAL_CLOSED{"AppEvent.InterstitialClosed"};
    static constexpr Type<> INTERSTITIAL_CANCELLED{"AppEvent.InterstitialCancelled"};
    static constexpr Type<> PUSH_ACCEPTED{"AppEvent.PushAccepted"};
    static constexpr Type<> PUSH_REFUSED{"AppEvent.PushRefused"};
    /// The device no longer takes pushes, with the player's devices that still do.
    static constexpr Type<RefList<PlayerDevice>> PUSHES_DISABLED{"AppEvent.PushesDisabled"};
    static constexpr Type<NotificationOpenedEvent> NOTIFICATION_OPENED{"AppEvent.NotificationOpened"};
    /// The account has just been linked to the social network.
    static constexpr Type<> SOCIAL_LINKED{"AppEvent.SocialLinked"};
    /// With true for the permissions that the game needs, false for the optional ones to publish.
    static constexpr Type<bool> SOCIAL_PERMISSIONS_ACCEPTED{"AppEvent.SocialPermissionsAccepted"};
    static constexpr Type<> TURN_STARTED{"AppEvent.TurnStarted"};
    static constexpr Type<Ref<Turn>> TURN_PLAYED{"AppEvent.TurnPlayed"};
    static constexpr Type<display::Object*> POPUP_APPEAR_START{"AppEvent.PopUpAppearStart"};
    static constexpr Type<display::Object*> POPUP_APPEAR_COMPLETE{"AppEvent.PopUpAppearComplete"};
    static constexpr Type<> USERNAME_PICKED_UP{"AppEvent.UsernamePickedUp"};
    static constexpr Type<> PREVENT_HOMESCREEN_POPUPS{"AppEvent.PreventHomescreenPopups"};
};

} // namespace brivio
