/*
 * Ties each ID declared in Screens to the class, or for the home screen the object, that the
 * navigator shows under it. Screens::init() stores the navigator and then runs this, so the IDs
 * mean nothing to the navigator before that call. Two classes are registered twice, the second
 * time under a suffixed ID, so that one such screen can follow another. A new screen needs both a
 * constant in Screens.h and a line here.
 */
#include "game/screens/AdsInterstitialScreen.h"
#include "game/screens/MaintenanceScreen.h"
#include "game/screens/Screens.h"
#include "game/screens/account/ForgotCredentialsScreen.h"
#include "game/screens/account/LoginScreen.h"
#include "game/screens/account/SetPasswordScreen.h"
#include "game/screens/account/SubscribeScreen.h"
#include "game/screens/account/UsernameScreen.h"
#include "game/screens/account/WelcomeScreen.h"
#include "game/screens/achievement/AchievementCompletedScreen.h"
#include "game/screens/achievement/AchievementsScreen.h"
#include "game/screens/avatar/CustomizeAvatarScreen.h"
#include "game/screens/friends/ChatScreen.h"
#include "game/screens/friends/FbFriendsListScreen.h"
#include "game/screens/friends/FriendsListScreen.h"
#include "game/screens/game/ChallengePlayScreen.h"
#include "game/screens/game/ChallengeStakeSelectScreen.h"
#include "game/screens/game/FindOpponentScreen.h"
#include "game/screens/game/HeadsUpPlayScreen.h"
#include "game/screens/game/ThemePickerScreens.h"
#include "game/screens/game/TournamentPlayScreen.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/profile/ProfileScreen.h"
#include "game/screens/ranking/RankingsScreen.h"
#include "game/screens/results/ChallengeResultsScreens.h"
#include "game/screens/results/HeadsUpResultsScreen.h"
#include "game/screens/settings/LegalsScreen.h"
#include "game/screens/settings/SettingsScreen.h"
#include "game/screens/test/TestScreen.h"
#include "game/screens/tournament/FriendsRankingFriendJostledScreen.h"
#include "game/screens/tournament/TournamentFriendJostledScreen.h"
#include "game/screens/tournament/TournamentMedalWonScreen.h"
#include "game/screens/tournament/TournamentResultsScreen.h"
#include "game/screens/tournament/TournamentTurnSummaryScreen.h"
#include "game/screens/tournament/TournamentWeekResultsMedalWonScreen.h"
#include "game/screens/tournament/TournamentWeekResultsScreen.h"
#include "game/screens/tutorial/TutorialHeadsUpResultsScreen.h"
#include "game/screens/tutorial/TutorialHeadsUpScreen.h"
#include "game/screens/tutorial/TutorialHomeScreen.h"
#include "platform/ui/Navigator.h"

namespace brivio {

// Dereferences the static navigator without a test, so init() must have set it first. Being a
// member gives it access to the private IDs and to the suffix.
void Screens::registerScreens()
{
    // The IDs and the suffix are both plain character pointers, which C++ cannot add. Holding the
    // suffix as a QString makes the sums below string concatenations.
    const QString twin = CAN_LOOP;

    // The template argument names the class and the function argument the ID. Nothing checks that
    // the two belong together, so a mismatched pair would compile and open the wrong screen.
    navigator->addScreen<WelcomeScreen>(WELCOME_SCREEN);
    navigator->addScreen<LoginScreen>(LOGIN_SCREEN);
    navigator->addScreen<SubscribeScreen>(SUBSCRIBE_SCREEN);
    navigator->addScreen<UsernameScreen>(USERNAME_SCREEN);
    navigator->addScreen<ForgotCredentialsScreen>(FORGOT_CREDENTIALS_SCREEN);

    // Registered as an existing object instead of a class. StoreReactions refreshes the home
    // screen through HomeScreen::instance(), so the navigator has to show that same object for the
    // refresh to be seen.
    navigator->addScreen(HOME_SCREEN, {.instance = HomeScreen::instance()});
    navigator->addScreen<MaintenanceScreen>(MAINTENANCE_SCREEN);

    navigator->addScreen<FindOpponentScreen>(FIND_OPPONENT_SCREEN);
    navigator->addScreen<FbFriendsListScreen>(FIND_FB_FRIENDS_SCREEN);
    navigator->addScreen<HeadsUpThemePickerScreen>(HEADS_UP_THEME_PICKER_SCREEN);
    // This ID, like those of the challenge and tournament play screens, is also listed in
    // Screens::getPlayScreens(). A new play screen has to be added there as well.
    navigator->addScreen<HeadsUpPlayScreen>(HEADS_UP_PLAY_SCREEN);
    navigator->addScreen<HeadsUpTurnSummaryScreen>(HEADS_UP_TURN_SUMMARY_SCREEN);
    navigator->addScreen<HeadsUpResultsScreen>(HEADS_UP_RESULTS_SCREEN);
    navigator->addScreen<ChallengeThemePickerScreen>(CHALLENGE_THEME_PICKER_SCREEN);
    navigator->addScreen<ChallengeStakeSelectScreen>(CHALLENGE_STAKE_SELECT_SCREEN);
    navigator->addScreen<ChallengePlayScreen>(CHALLENGE_PLAY_SCREEN);
    navigator->addScreen<ChallengeTurnSummaryScreen>(CHALLENGE_TURN_SUMMARY_SCREEN);
    // The three outcomes of a challenge, normal, expired and not published, have an ID and a class
    // each, so the caller picks the outcome by the ID.
    navigator->addScreen<ChallengeResultsScreen>(CHALLENGE_RESULTS_SCREEN);
    navigator->addScreen<ChallengeExpiredResultsScreen>(CHALLENGE_EXPIRED_RESULTS_SCREEN);
    navigator->addScreen<ChallengeNotPublishedResultsScreen>(CHALLENGE_NOT_PUBLISHED_RESULTS_SCREEN);
    navigator->addScreen<TournamentPlayScreen>(TOURNAMENT_PLAY_SCREEN);
    navigator->addScreen<TournamentTurnSummaryScreen>(TOURNAMENT_TURN_SUMMARY_SCREEN);
    navigator->addScreen<TournamentMedalWonScreen>(TOURNAMENT_MEDAL_WON_SCREEN);
    navigator->addScreen<TournamentFriendJostledScreen>(TOURNAMENT_FRIEND_JOSTLED_SCREEN);
    navigator->addScreen<TournamentResultsScreen>(TOURNAMENT_RESULTS_SCREEN);
    navigator->addScreen<TournamentWeekResultsScreen>(TOURNAMENT_WEEK_RESULTS_SCREEN);
    navigator->addScreen<TournamentWeekResultsMedalWonScreen>(TOURNAMENT_WEEK_RESULTS_MEDAL_WON_SCREEN);

    // The tutorial has its own home, play, summary and results IDs, apart from those of the real
    // game, and its play screen is not among getPlayScreens().
    navigator->addScreen<TutorialHeadsUpScreen>(TUTORIAL_HEADS_UP_SCREEN);
    navigator->addScreen<TutorialHeadsUpTurnSummaryScreen>(TUTORIAL_HEADS_UP_TURN_SUMMARY_SCREEN);
    navigator->addScreen<TutorialHeadsUpResultsScreen>(TUTORIAL_HEADS_UP_RESULTS_SCREEN);
    navigator->addScreen<TutorialHomeScreen>(TUTORIAL_HOME_SCREEN);

    navigator->addScreen<ChatScreen>(CHAT_SCREEN);
    navigator->addScreen<AchievementCompletedScreen>(ACHIEVEMENT_COMPLETED_SCREEN);
    // Completed achievements can come one after another, so this screen needs a second ID to
    // follow itself.
    navigator->addScreen<AchievementCompletedScreen>(ACHIEVEMENT_COMPLETED_SCREEN + twin);
    navigator->addScreen<AchievementsScreen>(ACHIEVEMENTS_SCREEN);
    navigator->addScreen<RankingsScreen>(RANKINGS_SCREEN);
    navigator->addScreen<FriendsRankingFriendJostledScreen>(FRIENDS_RANKING_FRIEND_JOSTLED_SCREEN);
    navigator->addScreen<SettingsScreen>(SETTINGS_SCREEN);
    navigator->addScreen<SetPasswordScreen>(SET_PASSWORD_SCREEN);
    navigator->addScreen<CustomizeAvatarScreen>(CUSTOMIZE_AVATAR_SCREEN);
    navigator->addScreen<LegalsScreen>(LEGALS_SCREEN);
    navigator->addScreen<ProfileScreen>(PROFILE_SCREEN);
    // Gives "Screen.ProfileScreen_NextInstance", under which one player's profile can open from
    // another's. Code that asks whether a profile is shown has to reckon with both IDs.
    navigator->addScreen<ProfileScreen>(PROFILE_SCREEN + twin);
    navigator->addScreen<FriendsListScreen>(FRIENDS_LIST_SCREEN);
    navigator->addScreen<AdsInterstitialScreen>(ADS_INTERSTITIAL_SCREEN);

    navigator->addScreen<TestScreen>(TEST_SCREEN);
}

} // namespace brivio
