/*
 * Gives the flows and screens one shared set of IDs, and holds the navigator and transition
 * manager that work with them. Everything is static, so there is one set per process and no object
 * to pass around. init() must run before the navigator is used; until then both pointers are null.
 * Most IDs are public, while those that only managers may show are private and reached through
 * friendship.
 */
#pragma once

#include <QStringList>

#include <functional>

namespace ui {
// Only references and pointers are needed here, so a forward declaration spares the many users of
// this header the navigator's own.
class Navigator;
}

namespace brivio {

class ScreenTransitionManager;

/// The registry of the screens. Screens never show each other: they ask the current ScreenManager to move.
class Screens {
public:
    // The values are the keys under which registerScreens() adds the screens, so no two may be
    // equal. They are plain character pointers: compare them as strings, since == between two of
    // them compares addresses.
    static constexpr auto WELCOME_SCREEN = "Screens.WelcomeScreen";
    static constexpr auto LOGIN_SCREEN = "Screens.LoginScreen";
    static constexpr auto SUBSCRIBE_SCREEN = "Screens.SubscribeScreen";
    static constexpr auto USERNAME_SCREEN = "Screens.UsernameScreen";
    static constexpr auto FORGOT_CREDENTIALS_SCREEN = "Screens.ForgotCredentialsScreen";
    static constexpr auto HOME_SCREEN = "Screens.HomeScreen";
    static constexpr auto MAINTENANCE_SCREEN = "Screens.MaintenanceScreen";
    static constexpr auto FIND_OPPONENT_SCREEN = "Screens.FindOpponentScreen";
    static constexpr auto FIND_FB_FRIENDS_SCREEN = "Screens.FindFbFriendsScreen";
    static constexpr auto HEADS_UP_THEME_PICKER_SCREEN = "Screens.HeadsUpThemePickerScreen";
    static constexpr auto HEADS_UP_PLAY_SCREEN = "Screens.HeadsUpPlayScreen";
    static constexpr auto HEADS_UP_TURN_SUMMARY_SCREEN = "Screens.HeadsUpTurnSummaryScreen";
    static constexpr auto HEADS_UP_RESULTS_SCREEN = "Screens.HeadsUpResultsScreen";
    static constexpr auto CHALLENGE_THEME_PICKER_SCREEN = "Screens.ChallengeThemePickerScreen";
    static constexpr auto CHALLENGE_STAKE_SELECT_SCREEN = "Screens.ChallengeStakeSelectScreen";
    static constexpr auto CHALLENGE_PLAY_SCREEN = "Screens.ChallengePlayScreen";
    static constexpr auto CHALLENGE_TURN_SUMMARY_SCREEN = "Screens.ChallengeTurnSummaryScreen";
    static constexpr auto CHALLENGE_RESULTS_SCREEN = "Screens.ChallengeResultsScreen";
    static constexpr auto CHALLENGE_EXPIRED_RESULTS_SCREEN = "Screens.ChallengeExpiredResultsScreen";
    static constexpr auto CHALLENGE_NOT_PUBLISHED_RESULTS_SCREEN = "Screens.ChallengeNotPublishedResultsScreen";
    static constexpr auto TOURNAMENT_PLAY_SCREEN = "Screens.TournamentPlayScreen";
    static constexpr auto TOURNAMENT_TURN_SUMMARY_SCREEN = "Screens.TournamentTurnSummaryScreen";
    static constexpr auto TOURNAMENT_MEDAL_WON_SCREEN = "Screens.TournamentMedalWonScreen";
    static constexpr auto TOURNAMENT_FRIEND_JOSTLED_SCREEN = "Screens.TournamentFriendJostledScreen";
    static constexpr auto TOURNAMENT_RESULTS_SCREEN = "Screens.TournamentResultsScreen";
    static constexpr auto TOURNAMENT_WEEK_RESULTS_SCREEN = "Screens.TournamentWeekResultsScreen";
    static constexpr auto TOURNAMENT_WEEK_RESULTS_MEDAL_WON_SCREEN = "Screens.TournamentWeekResultsMedalWonScreen";
    static constexpr auto TUTORIAL_HEADS_UP_SCREEN = "Screens.TutorialHeadsUpScreen";
    static constexpr auto TUTORIAL_HEADS_UP_TURN_SUMMARY_SCREEN = "Screens.TutorialHeadsUpTurnSummaryScreen";
    static constexpr auto TUTORIAL_HEADS_UP_RESULTS_SCREEN = "Screens.TutorialHeadsUpResultsScreen";
    static constexpr auto TUTORIAL_HOME_SCREEN = "Screens.TutorialHomeScreen";
    // From here on the values begin with "Screen." and not "Screens.", so a prefix does not
    // identify a screen ID. Use the whole constant.
    static constexpr auto CHAT_SCREEN = "Screen.ChatScreen";
    static constexpr auto ACHIEVEMENTS_SCREEN = "Screen.Achievements";
    static constexpr auto RANKINGS_SCREEN = "Screen.RankingsScreen";
    static constexpr auto FRIENDS_RANKING_FRIEND_JOSTLED_SCREEN = "Screen.FriendsRankingFriendJostledScreen";
    static constexpr auto SETTINGS_SCREEN = "Screen.SettingsScreen";
    static constexpr auto SET_PASSWORD_SCREEN = "Screen.SetPasswordScreen";
    static constexpr auto CUSTOMIZE_AVATAR_SCREEN = "Screen.CustomizeAvatarScreen";
    static constexpr auto LEGALS_SCREEN = "Screen.LegalsScreen";
    static constexpr auto PROFILE_SCREEN = "Screen.ProfileScreen";
    static constexpr auto FRIENDS_LIST_SCREEN = "Screen.FriendsListScreen";
    static constexpr auto TEST_SCREEN = "Screen.TestScreen";

    // Call it once, before any screen is shown. The navigator is kept by address and must outlive
    // all use of this class.
    static void init(ui::Navigator& navigator);

    /// How long a change of screen takes, in seconds.
    [[nodiscard]] static double transitionDuration();
    // The IDs of the heads-up, challenge and tournament play screens. The tutorial's is left out.
    [[nodiscard]] static QStringList getPlayScreens();
    /// Calls back once, when the transition that is starting has ended. For a screen's initialize(), with bind().
    static void whenSlidIn(std::function<void()> callback);

private:
    // Lets ScreenManager reach the navigator and the private IDs below. Friendship is not
    // inherited, so classes derived from it have to go through what it offers them.
    friend class ScreenManager;

    // Only the managers splice these into a chain.
    static constexpr auto ACHIEVEMENT_COMPLETED_SCREEN = "Screen.AchievementCompletedScreen";
    // Private like the one above, so that a flow cannot name it as an ordinary step.
    static constexpr auto ADS_INTERSTITIAL_SCREEN = "Screen.AdsInterstitialScreen";
    /// The suffix of a second registration, which lets a screen follow one of its own class.
    static constexpr auto CAN_LOOP = "_NextInstance";

    // Defined in ScreenRegistry.cpp, which keeps the headers of all the screens out of the other
    // users of this class.
    static void registerScreens();

    // Not owned. Null until init() stores the caller's navigator.
    static inline ui::Navigator* navigator = nullptr;
    // Points to a static object inside init(), so it is never deleted. While it is null,
    // transitionDuration() answers 0.
    static inline ScreenTransitionManager* transitionManager = nullptr;
};

} // namespace brivio
