/*
 * Runs the screen flows on the real stage and checks which screen is in sight and which ones are
 * still to come. switchTo starts a manager, flow gives access to the running one, and the tests
 * then move on as the player would. chain prints the path of the current flow, with the present
 * screen in square brackets and its options in parentheses. Slides and postponed callbacks need
 * time, so wait has to come before checks that depend on their end.
 */
#include "game/ads/Ads.h"
#include "game/data/Achievements.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/screens/managers/ChallengeScreenManager.h"
#include "game/screens/managers/HeadsUpScreenManager.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/managers/LoginScreenManager.h"
#include "game/screens/managers/StartupScreenManager.h"
#include "game/screens/managers/TournamentWeekResultsScreenManager.h"
#include "game/support/GameFixture.h"
#include "game/support/Outside.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

class Flows : public SignedInFixture {
protected:
    // The stage has to run before the first flow puts a screen on it.
    Flows() { display::stage().start(); }

    /// The chain without the identifiers' common beginnings and endings.
    static QString chain()
    {
        // The order matters: taking out plain "Screen" first would leave "s." behind from
        // "Screens.".
        return ScreenManager::current()
            ->getPrintableScreenChain()
            .remove("Screens.")
            .remove("Screen.")
            .remove("Screen");
    }

    static QString shown() { return App::instance().activeScreenID(); }
    /// A move asked for by the screen in sight.
    static void move(ScreenManager::Step step) { ScreenManager::moveFrom(*App::instance().activeScreen(), step); }
    static HomeScreenManager& home() { return ScreenManager::flow<HomeScreenManager>(); }

    // Registers each achievement before reporting it as unlocked. The unlocked ones stay pending
    // until a flow shows them.
    static void unlock(int count)
    {
        for (int i = 0; i < count; ++i) {
            const auto unlocked = withId<PlayerAchievement>(QString::number(i));
            unlocked->achievement = anAchievement(QString::number(i), "PLAY_GAMES", 1);
            Achievements::updateAchievements({unlocked->achievement});
            Achievements::unlocked({unlocked});
        }
    }
};

TEST_F(Flows, SideScreensStackUpAndLeaveNoTrace)
{
    ScreenManager::switchTo<HomeScreenManager>();
    EXPECT_EQ(App::instance().activeScreen()->x(), 0);
    home().onProfile(bob);
    // A new screen slides in from the right and starts one stage width, 640, away. Going back
    // starts at -640 instead.
    EXPECT_EQ(App::instance().activeScreen()->x(), 640);
    // A profile opened from a profile needs a second instance of the screen, since both are on the
    // stage during the slide.
    home().onProfile(ann);
    EXPECT_EQ(shown(), "Screen.ProfileScreen_NextInstance");
    EXPECT_EQ(chain(), "Home (clear) -> Profile (prev,data) -> [Profile (prev,data)]");
    // Touches are held off while the screen slides, and 400 ms is enough for the slide to end.
    EXPECT_FALSE(App::instance().activeScreen()->isTouchable());
    wait(400);
    EXPECT_TRUE(App::instance().activeScreen()->isTouchable());

    move(ScreenManager::Step::Back);
    EXPECT_EQ(App::instance().activeScreen()->x(), -640);
    // Both profiles share one screen type, so going back must also restore the player who was
    // shown before.
    EXPECT_EQ(dynamic_cast<ProfileInputs&>(*App::instance().activeScreen()).player, bob);
    move(ScreenManager::Step::Back);
    EXPECT_EQ(chain(), "[Home (clear)]");
}

/// A flow that goes back by itself.
class BackwardFlow : public ScreenManager {
public:
    BackwardFlow()
        : ScreenManager("BackwardFlow")
    {
        addScreen({Screens::LEGALS_SCREEN});
    }

    using ScreenManager::goToPreviousScreen;
};

TEST_F(Flows, AFlowThatGoesBackFromItsFirstScreenIsAtFault)
{
    const auto flow = std::make_shared<BackwardFlow>();
    ScreenManager::switchTo(flow);
    // Calling this directly on the first screen is an error of the flow. A Back that the player
    // asks for through moveFrom is merely ignored there.
    EXPECT_EQ(errorOf([&] { flow->goToPreviousScreen(); }), "<BackwardFlow> has no registered previous screen !");
}

TEST_F(Flows, PendingAchievementsComeBetweenAScreenAndItself)
{
    ScreenManager::switchTo<HomeScreenManager>();
    home().onSettingsBtn();
    unlock(2);
    ScreenManager::displayAchievementsOnCurrentScreen();
    // The pending achievements are put in front of a repeat of the settings, which keep their way
    // back.
    EXPECT_EQ(chain(), "Home (clear) -> [AchievementCompleted] -> AchievementCompleted -> Settings (prev)");
    move(ScreenManager::Step::Forward);
    // Two screens of the same type in a row again need a second instance.
    EXPECT_EQ(shown(), "Screen.AchievementCompletedScreen_NextInstance");
    move(ScreenManager::Step::Forward);
    // Achievement screens leave the chain once they have been passed, so they cannot be reached by
    // going back.
    EXPECT_EQ(chain(), "Home (clear) -> [Settings (prev)]");
}

TEST_F(Flows, OnlyTheLatestSwitchAskedForDuringASwitchHappensAndEveryOtherManagerEnds)
{
    ScreenManager::switchTo<LoginScreenManager>();
    const auto replaced = make<LoginScreenManager>();
    // The listener runs while the switch to the week's results is still in progress, so both
    // requests below are made during a switch. They have to wait, and the second replaces the
    // first.
    App::instance().addEventListener(ui::Navigator::TRANSITION_COMPLETE, replaced.get(), [&] {
        ScreenManager::switchTo(replaced);
        ScreenManager::switchTo<StartupScreenManager>(ann);
    });
    ScreenManager::switchTo<TournamentWeekResultsScreenManager>();
    const auto interrupted = ScreenManager::current();
    // The interrupted switch still completes its own screen before the waiting one takes over.
    EXPECT_EQ(shown(), Screens::TOURNAMENT_WEEK_RESULTS_SCREEN);

    wait(100);
    EXPECT_TRUE(ScreenManager::isOnHomeScreen());
    // A manager that was asked for but never shown has to end too, just like the one that was
    // interrupted.
    EXPECT_FALSE(replaced->isAlive() || interrupted->isAlive());
}

TEST_F(Flows, AnErrorDuringASwitchDoesNotBlockTheNextOne)
{
    ScreenManager::switchTo<HomeScreenManager>();
    // Replaces the first screen of the login flow with one that cannot be created, so the switch
    // fails halfway.
    App::instance().addScreen(Screens::WELCOME_SCREEN, {.create = []() -> ui::ControlPtr { throw Error("Broken"); }});
    EXPECT_EQ(errorOf([] { ScreenManager::switchTo<LoginScreenManager>(); }), "Broken");

    // This switch works only if the failed one has cleared its mark of being in progress.
    // Otherwise it would wait for ever and success would not be reported.
    TournamentWeekResultsScreenManager::display(onSuccess());
    ScreenManager::flow<TournamentWeekResultsScreenManager>().onNoMedalsWon();
    wait(0);
    EXPECT_EQ(shown(), Screens::HOME_SCREEN);
    EXPECT_EQ(outcomes, QStringList{"success"});
}

TEST_F(Flows, ASeriesGoesFromUnseenResultsThroughTheTurnToTheNextGame)
{
    const auto game = aHeadsUp("second", {bob, ann});
    // The previous game is finished but ann has not seen its results, so the flow opens with them
    // before her turn.
    game->prevGame = aHeadsUp("first", {ann, bob});
    play(*game->prevGame, {9000, 8000});
    // bob, who comes first, has played, which makes it ann's turn. As second player she gets no
    // theme picker.
    game->turns[0]->finishedAt = at(0);
    HeadsUps::cache(game);
    ScreenManager::switchTo<HeadsUpScreenManager>(game);
    EXPECT_EQ(chain(),
              "[HeadsUpTurnSummary (achievements,data)] -> HeadsUpResults (achievements,ads,data) -> "
              "HeadsUpPlay (checkCoins) -> HomeManager");

    // Takes back the finish set by hand, so that play can carry out both turns from the start.
    game->turns[0]->finishedAt.reset();
    play(*game, {9000, 8000});
    // A friend overtaken in the ranking adds one screen after the results. Achievements and the
    // advert move from the results to that screen, the last one before the next game.
    App::dispatchEventWith(AppEvent::JOSTLED_RANKING_FRIEND, {bob, 0, 1});
    ScreenManager::flow<HeadsUpScreenManager>().turnFinished(game);
    // Skips the three screens that came before the end of the turn. The next game is then opened
    // by ann, so it starts with the theme picker.
    EXPECT_EQ(chain().section(" -> ", 3),
              "HeadsUpTurnSummary (achievements,data) -> HeadsUpResults (data) -> "
              "FriendsRankingFriendJostled (achievements,ads,data) -> "
              "HeadsUpThemePicker (data) -> HeadsUpPlay -> HomeManager");
}

TEST_F(Flows, AGivenUpHeadsUpHasNoResultsToShow)
{
    const auto givenUp = aHeadsUp("given-up", {ann, bob});
    play(*givenUp, {9000});
    givenUp->giveUpFor(bob);
    HeadsUps::cache(givenUp);
    ScreenManager::switchTo<HeadsUpScreenManager>(givenUp);
    // Although ann has played her turn, a game ended by giving up shows neither summary nor
    // results and leads straight to a new one.
    EXPECT_EQ(chain(), "[HeadsUpThemePicker (data)] -> HeadsUpPlay -> HomeManager");
    wait(1);
    EXPECT_EQ(shown(), Screens::HEADS_UP_THEME_PICKER_SCREEN);

    const auto next = aHeadsUp("next", {bob, ann});
    next->prevGame = givenUp;
    next->turns[0]->finishedAt = at(0);
    // Marks the results as unseen by both. They would now be due if the game had been played to
    // its end, so their absence is down to the giving up.
    givenUp->resultsSeenBy = {false, false};
    HeadsUps::cache(next);
    ScreenManager::switchTo<HeadsUpScreenManager>(next);
    EXPECT_EQ(chain(), "[HeadsUpPlay (checkCoins)] -> HomeManager");
}

TEST_F(Flows, AHeadsUpOpenedOnTheOpponentsTurnShowsTheTurnSummaryAndNoResults)
{
    // A home row drawn before the player's turn was stored still offers to play it.
    const auto game = aHeadsUp("waiting", {ann, bob});
    // Ends ann's turn only, so the game is still open when the flow receives it.
    game->turns[0]->finishedAt = at(0);
    HeadsUps::cache(game);
    ASSERT_FALSE(game->isFinished());
    ScreenManager::switchTo<HeadsUpScreenManager>(game);
    // With no results to follow, the summary is the last screen before home and therefore carries
    // both the achievements and the advert.
    EXPECT_EQ(chain(), "[HeadsUpTurnSummary (achievements,ads,data)] -> HomeManager");
    EXPECT_EQ(shown(), Screens::HEADS_UP_TURN_SUMMARY_SCREEN);
}

TEST_F(Flows, WhatFollowsAChallengeTurn)
{
    // Each row holds the players, their times, whether the lock has run out, and the screens
    // expected. Achievements and the advert belong to the last screen of each row, so the summary
    // has them only when nothing follows it.
    const std::tuple<RefList<Player>, std::vector<int>, bool, const char*> cases[] = {
        {{ann}, {9000}, false, "ChallengeTurnSummary (achievements,ads)"},
        {{ann}, {TIMED_OUT}, false, "ChallengeTurnSummary -> ChallengeNotPublishedResults (achievements,ads)"},
        {{bob, ann}, {9000, 8000}, false, "ChallengeTurnSummary -> ChallengeResults (achievements,ads)"},
        {{bob, ann}, {9000, 8000}, true, "ChallengeTurnSummary -> ChallengeExpiredResults (achievements,ads)"},
    };
    for (const auto& [players, times, isLate, screens] : cases) {
        const auto challenge = aChallenge("challenge", players);
        challenge->lockedBy = ann;
        // A lock that ends at 1 is over before any of the turns finishes, whereas 600,000 outlasts
        // them all.
        challenge->lockExpiresAt = at(isLate ? 1 : 600'000);
        ScreenManager::switchTo<ChallengeScreenManager>(challenge);
        play(*challenge, times);
        ScreenManager::flow<ChallengeScreenManager>().turnFinished();
        // Section 1 to -2 leaves out the first and the last screen of the chain, so the rows list
        // just what comes between them.
        EXPECT_EQ(chain().section(" -> ", 1, -2), screens);
    }
}

/// Two side screens, the first of which achievements and an advert may follow.
class SplicingFlow : public ScreenManager {
public:
    SplicingFlow()
        : ScreenManager("SplicingFlow")
    {
        addScreen({.id = Screens::SETTINGS_SCREEN, .displayAchievements = true, .displayAds = true});
        addScreen({Screens::LEGALS_SCREEN});
    }
};

TEST_F(Flows, AnAdvertComesAfterThePendingAchievementsAndTheFlowsPermissionIsUsedUpOnce)
{
    useDevice(runtime::DeviceKind::Android);
    useCachedLocale();
    // With no minimum of turns and an interval of one game, the counts do not hold the advert
    // back. What remains to decide is the flow's permission and whether an advert is loaded.
    for (const auto& [key, value] : amf::Map{{"MINIMUM_TURNS_FOR_ADS", 0}, {"ADS_GAMES_INTERVAL", 1}})
        configure(key, value);
    AchievementsProgress::getOrCreatePlayerStatCriteriaProgress(StatCriteria::PLAY_TURNS)->progress = 2;
    // The fake has to be in place before Ads::init, so that the adverts are set up on it.
    const auto& native = FakeExtension::install();
    Ads::init(false);

    const auto leaveSettings = [] {
        const auto flow = std::make_shared<SplicingFlow>();
        ScreenManager::switchTo(flow);
        // The permission is given after the switch and before the move, because leaving the
        // settings is what uses it. The flow is returned so that the test can look at the
        // permission afterwards.
        flow->canDisplayNextAd = true;
        move(ScreenManager::Step::Forward);
        return flow;
    };

    // Without a loaded advert the permission goes all the same.
    const auto unlucky = leaveSettings();
    EXPECT_EQ(chain(), "Settings (achievements,ads) -> [Legals]");
    EXPECT_FALSE(unlucky->canDisplayNextAd);

    // From here on an advert reports itself as loaded and can be shown, which was not so for the
    // first flow.
    native[1]->results = {{"mopub_getInterstitialReady", true}, {"mopub_showInterstitial", true}};
    unlock(1);
    const auto flow = leaveSettings();
    EXPECT_EQ(chain(), "Settings (achievements,ads) -> [AchievementCompleted] -> Legals");
    // The permission is untouched while achievements are on show and is used up on leaving the
    // last of them.
    EXPECT_TRUE(flow->canDisplayNextAd);
    move(ScreenManager::Step::Forward);
    EXPECT_EQ(chain(), "Settings (achievements,ads) -> [AdsInterstitial] -> Legals");
    EXPECT_FALSE(flow->canDisplayNextAd);
    move(ScreenManager::Step::Forward);
    EXPECT_EQ(chain(), "Settings (achievements,ads) -> [Legals]");
}

/// A side screen whose player may be short of coins.
class CoinCheckedFlow : public ScreenManager {
public:
    CoinCheckedFlow()
        : ScreenManager("CoinCheckedFlow")
    {
        addScreen({.id = Screens::LEGALS_SCREEN, .checkCoins = true});
    }
};

TEST_F(Flows, ABackPressGoesBackOnlyFromTheScreenThatTheFlowShowsWithAWayBack)
{
    // What the back key and a back button do, from the screen in sight.
    const auto pressBack = [] {
        move(ScreenManager::Step::Back);
        wait(400);
    };
    ScreenManager::switchTo<HomeScreenManager>();
    pressBack();
    EXPECT_EQ(chain(), "[Home (clear)]") << "The home screen has nowhere to go back to";

    home().onSettingsBtn();
    wait(400);
    // Keeps hold of the screen after it has left the stage, so that a late request from it can be
    // imitated.
    const ui::ControlPtr settings = App::instance().activeScreen();
    pressBack();
    EXPECT_EQ(chain(), "[Home (clear)]");
    ScreenManager::moveFrom(*settings, ScreenManager::Step::Back);
    EXPECT_EQ(chain(), "[Home (clear)]") << "A screen that has been left is nowhere to go back from";

    // The next flow's first screen waits behind the offer of coins, and the settings stay in sight meanwhile.
    home().onSettingsBtn();
    wait(400);
    // These settings and an empty purse make the offer of coins appear before the next flow's
    // first screen.
    configure("SUGGEST_BUY_COINS_GAMES_INTERVAL", 1);
    configure("JOSTLE_QUESTION_PRICES_COINS", amf::Array{5, 10, 15});
    ann->coins = 0;
    ScreenManager::switchTo<CoinCheckedFlow>();
    ASSERT_EQ(shown(), Screens::SETTINGS_SCREEN);
    ASSERT_FALSE(prompt().isEmpty());
    // The current flow is already the new one, but it does not yet show its screen. A Back from
    // the old settings must neither reach that flow nor bring the home screen back.
    pressBack();
    EXPECT_EQ(chain(), "[Legals (checkCoins)]");
}

TEST_F(Flows, OnlyTheScreenWhereThePlayerStandsMovesAndAnyControlOfItCanAsk)
{
    ScreenManager::switchTo<SplicingFlow>();
    const ui::ControlPtr settings = App::instance().activeScreen();
    ScreenManager::moveFrom(*settings, ScreenManager::Step::Forward);
    // A second tap, or a late timer, of the screen that has been left: the flow has no screen after the legals.
    ScreenManager::moveFrom(*settings, ScreenManager::Step::Forward);
    EXPECT_EQ(chain(), "Settings (achievements,ads) -> [Legals]");
    ScreenManager::moveFrom(*App::instance().activeScreen(), ScreenManager::Step::Back);
    EXPECT_EQ(chain(), "Settings (achievements,ads) -> [Legals]") << "The legals offer no way back here";

    ScreenManager::switchTo<HomeScreenManager>();
    home().onSettingsBtn();
    // A request may come from a child as small as this square. It counts as coming from the screen
    // that holds it.
    const auto part = App::instance().activeScreen()->add<display::Quad>(1, 1, 0x000000);
    ScreenManager::moveFrom(*part, ScreenManager::Step::Back);
    EXPECT_EQ(chain(), "[Home (clear)]");
}

TEST_F(Flows, AScreenInSightWhileTheNextFlowWaitsForItsCoinsTakesNoTouchUntilTheNextShows)
{
    ScreenManager::switchTo<HomeScreenManager>();
    home().onSettingsBtn();
    const ui::ControlPtr settings = App::instance().activeScreen();
    configure("SUGGEST_BUY_COINS_GAMES_INTERVAL", 1);
    configure("JOSTLE_QUESTION_PRICES_COINS", amf::Array{5, 10, 15});
    ann->coins = 0;
    // Still sliding in: the end of its slide must not make it touchable again.
    ScreenManager::switchTo<CoinCheckedFlow>();
    // Long enough for the slide of the settings to end, which normally makes a screen touchable.
    wait(400);
    ASSERT_EQ(shown(), Screens::SETTINGS_SCREEN);
    EXPECT_FALSE(settings->isTouchable()) << "Its buttons would act for a flow that has gone";

    // The offer was opened last, so it is the last pop-up. Closing it lets the waiting flow show
    // its first screen.
    const auto alert = std::dynamic_pointer_cast<ui::Alert>(ui::PopUps::all().back());
    ASSERT_TRUE(alert);
    std::dynamic_pointer_cast<ui::Button>(alert->leftItems().at(0))->trigger(); // its close button
    EXPECT_EQ(shown(), Screens::LEGALS_SCREEN);
    wait(400);
    EXPECT_TRUE(App::instance().activeScreen()->isTouchable());

    // With enough coins nothing is offered. The same path must now end with touchable settings,
    // which shows that the earlier hold does not outlast its flow.
    ann->coins = 100;
    ScreenManager::switchTo<HomeScreenManager>();
    home().onSettingsBtn();
    wait(400);
    EXPECT_TRUE(App::instance().activeScreen()->isTouchable());
}

TEST_F(Flows, InMaintenanceAFlowShowsItsFirstScreenAndThenStaysPut)
{
    ScreenManager::switchTo<HomeScreenManager>();
    home().onSettingsBtn();
    // Entering maintenance changes the screen at once, without a request from the flow.
    GameData::enterMaintenance(make<BackendError>(BackendError::SERVER_MAINTENANCE, "Back soon"));
    EXPECT_EQ(shown(), Screens::MAINTENANCE_SCREEN);

    ScreenManager::switchTo<HomeScreenManager>();
    EXPECT_EQ(shown(), Screens::HOME_SCREEN);
    // The settings are queued behind the home screen but not shown. The chain keeps them, so
    // nothing has to be asked for again later.
    home().onSettingsBtn();
    EXPECT_EQ(shown(), Screens::HOME_SCREEN);
    EXPECT_EQ(chain(), "[Home (clear)] -> Settings (prev)");

    GameData::exitMaintenance();
    // Once maintenance is over, an ordinary step forward reaches the queued screen.
    move(ScreenManager::Step::Forward);
    EXPECT_EQ(shown(), Screens::SETTINGS_SCREEN);
}

} // namespace

} // namespace brivio
