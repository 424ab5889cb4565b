#include "game/screens/AdsInterstitialScreen.h"
#include "game/screens/MaintenanceScreen.h"
#include "game/screens/PendingScreen.h"
#include "game/screens/Screens.h"
#include "game/screens/account/ForgotCredentialsScreen.h"
#include "game/screens/account/LoginScreen.h"
#include "game/screens/account/SetPasswordScreen.h"
#include "game/screens/account/SubscribeScreen.h"
#include "game/screens/account/UsernameScreen.h"
#include "game/screens/account/WelcomeScreen.h"
#include "game/screens/achievement/AchievementsScreen.h"
#include "game/screens/avatar/CustomizeAvatarScreen.h"
#include "game/screens/game/ChallengePlayScreen.h"
#include "game/screens/game/HeadsUpPlayScreen.h"
#include "game/screens/game/TournamentPlayScreen.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/settings/LegalsScreen.h"
#include "game/screens/settings/SettingsScreen.h"
#include "game/screens/test/TestScreen.h"
#include "platform/ui/Navigator.h"

namespace brivio {

void Screens::registerScreens()
{
    const QString twin = CAN_LOOP;

    navigator->addScreen<WelcomeScreen>(WELCOME_SCREEN);
    navigator->addScreen<LoginScreen>(LOGIN_SCREEN);
    navigator->addScreen<SubscribeScreen>(SUBSCRIBE_SCREEN);
    navigator->addScreen<UsernameScreen>(USERNAME_SCREEN);
    navigator->addScreen<ForgotCredentialsScreen>(FORGOT_CREDENTIALS_SCREEN);

    navigator->addScreen(HOME_SCREEN, {.instance = HomeScreen::instance()});
    navigator->addScreen<MaintenanceScreen>(MAINTENANCE_SCREEN);

    navigator->addScreen<PendingScreen>(FIND_OPPONENT_SCREEN);
    navigator->addScreen<PendingScreen>(FIND_FB_FRIENDS_SCREEN);
    navigator->addScreen<PendingScreen>(HEADS_UP_THEME_PICKER_SCREEN);
    navigator->addScreen<HeadsUpPlayScreen>(HEADS_UP_PLAY_SCREEN);
    navigator->addScreen<PendingScreen>(HEADS_UP_TURN_SUMMARY_SCREEN);
    navigator->addScreen<PendingScreen>(HEADS_UP_RESULTS_SCREEN);
    navigator->addScreen<PendingScreen>(CHALLENGE_THEME_PICKER_SCREEN);
    navigator->addScreen<PendingScreen>(CHALLENGE_STAKE_SELECT_SCREEN);
    navigator->addScreen<ChallengePlayScreen>(CHALLENGE_PLAY_SCREEN);
    navigator->addScreen<PendingScreen>(CHALLENGE_TURN_SUMMARY_SCREEN);
    navigator->addScreen<PendingScreen>(CHALLENGE_RESULTS_SCREEN);
    navigator->addScreen<PendingScreen>(CHALLENGE_EXPIRED_RESULTS_SCREEN);
    navigator->addScreen<PendingScreen>(CHALLENGE_NOT_PUBLISHED_RESULTS_SCREEN);
    navigator->addScreen<TournamentPlayScreen>(TOURNAMENT_PLAY_SCREEN);
    navigator->addScreen<PendingScreen>(TOURNAMENT_TURN_SUMMARY_SCREEN);
    navigator->addScreen<PendingScreen>(TOURNAMENT_MEDAL_WON_SCREEN);
    navigator->addScreen<PendingScreen>(TOURNAMENT_FRIEND_JOSTLED_SCREEN);
    navigator->addScreen<PendingScreen>(TOURNAMENT_RESULTS_SCREEN);
    navigator->addScreen<PendingScreen>(TOURNAMENT_WEEK_RESULTS_SCREEN);
    navigator->addScreen<PendingScreen>(TOURNAMENT_WEEK_RESULTS_MEDAL_WON_SCREEN);

    navigator->addScreen<PendingScreen>(TUTORIAL_HEADS_UP_SCREEN);
    navigator->addScreen<PendingScreen>(TUTORIAL_HEADS_UP_TURN_SUMMARY_SCREEN);
    navigator->addScreen<PendingScreen>(TUTORIAL_HEADS_UP_RESULTS_SCREEN);
    navigator->addScreen<PendingScreen>(TUTORIAL_HOME_SCREEN);

    navigator->addScreen<PendingScreen>(CHAT_SCREEN);
    navigator->addScreen<PendingScreen>(ACHIEVEMENT_COMPLETED_SCREEN);
    navigator->addScreen<PendingScreen>(ACHIEVEMENT_COMPLETED_SCREEN + twin);
    navigator->addScreen<AchievementsScreen>(ACHIEVEMENTS_SCREEN);
    navigator->addScreen<PendingScreen>(RANKINGS_SCREEN);
    navigator->addScreen<PendingScreen>(FRIENDS_RANKING_FRIEND_JOSTLED_SCREEN);
    navigator->addScreen<SettingsScreen>(SETTINGS_SCREEN);
    navigator->addScreen<SetPasswordScreen>(SET_PASSWORD_SCREEN);
    navigator->addScreen<CustomizeAvatarScreen>(CUSTOMIZE_AVATAR_SCREEN);
    navigator->addScreen<LegalsScreen>(LEGALS_SCREEN);
    navigator->addScreen<PendingScreen>(PROFILE_SCREEN);
    navigator->addScreen<PendingScreen>(PROFILE_SCREEN + twin);
    navigator->addScreen<PendingScreen>(FRIENDS_LIST_SCREEN);
    navigator->addScreen<AdsInterstitialScreen>(ADS_INTERSTITIAL_SCREEN);

    navigator->addScreen<TestScreen>(TEST_SCREEN);
}

} // namespace brivio
