#include "game/App.h"
#include "game/ads/Ads.h"
#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/HomeScreenPopUp.h"
#include "game/data/Challenges.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/data/Themes.h"
#include "game/data/Tournaments.h"
#include "game/localization/getLS.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/TournamentGame.h"
#include "game/model/Week.h"
#include "game/screens/home/HomeChallengesScreen.h"
#include "game/screens/managers/ScreenManager.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/ControlThemes.h"
#include "journeys/support/Flows.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Playing.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Storage.h"
#include "platform/ui/Navigator.h"
#include "server/Context.h"

#include <QDir>

namespace brivio {

namespace {

using namespace std::chrono_literals;
using testing::Contains;

/// The whole game as a player goes through it: from the home tabs into every mode and back, with the house players
/// of the standard content as the opponents.
class HomeHub : public Journey {
protected:
    HomeHub()
    {
        local.configure("ENABLE_HOME_BANNER", "\"false\"");
        local.configure("WITH_OGURY_ADS", "\"false\"");
    }

    Caller signUpAs(const QString& username = "Ann") { return signUpWithoutHints(username); }

    void arrive() { arriveHome(); }

    /// Taps on through the flow as a player would, up to that screen, and gives the screens shown on the way.
    QStringList playOnTo(const QString& screen, const TurnPlan& plan = {})
    {
        QStringList seen;
        for (int step = 0; step < 80; ++step) {
            const QString shown = pilot::activeScreenID();
            if (seen.isEmpty() || seen.back() != shown)
                seen << shown;
            if (shown == screen && !App::instance().isInTransition()) {
                pilot.wait(1);
                return seen;
            }
            moveOn(shown, plan);
        }
        ADD_FAILURE() << "Never reached " << screen.toStdString() << " past " << seen.join(", ").toStdString();
        return seen;
    }

    void moveOn(const QString& shown, const TurnPlan& plan)
    {
        if (App::instance().isInTransition()) {
            pilot.wait(0.5);
            return;
        }
        if (Screens::getPlayScreens().contains(shown)) {
            playTurn(pilot, plan);
        } else if (shown.startsWith("Screen.AchievementCompletedScreen")) {
            pilot.tap(ButtonsTheme::FORWARD);
        } else if (shown.contains("ThemePicker")) {
            pilot.pickFreeTheme();
        } else if (shown == Screens::CHALLENGE_STAKE_SELECT_SCREEN) {
            pilot.tap("STD_OK");
        } else if (const char* next = nextButton()) {
            pilot.tap(next);
        } else {
            pilot.wait(1);
            return;
        }
        // What the tap starts may take a request before the next screen comes.
        for (int frame = 0; frame < 20 && pilot::activeScreenID() == shown; ++frame)
            pilot.wait(0.25);
    }

    /// What a player taps to go on: forward, OK, or, after a tournament round, the next round or home.
    const char* nextButton() const
    {
        for (const char* button :
             {ButtonsTheme::FORWARD, "STD_OK", climbing ? "TOURNAMENT_WON_RESULTS_NEXT" : "", ButtonsTheme::HOME}) {
            if (*button != 0 && pilot.sees(button))
                return button;
        }
        return nullptr;
    }

    /// Closes what the home screen offers after a game, as a player in a hurry does.
    void closePopUps()
    {
        pilot.wait(1);
        while (pilot.sees(ButtonsTheme::CLOSE_BLUE) || pilot.sees(ButtonsTheme::CLOSE_ORANGE)) {
            pilot.tap(pilot.sees(ButtonsTheme::CLOSE_BLUE) ? ButtonsTheme::CLOSE_BLUE : ButtonsTheme::CLOSE_ORANGE);
            pilot.wait(1);
        }
    }

    /// Drags the list up by that share of the screen; a negative share pulls it down.
    void scrollBy(double share)
    {
        const QSizeF size = display::stage().size();
        const QPointF middle(size.width() / 3, size.height() * 0.65);
        const QPointF half(0, size.height() * share / 2);
        pilot.drag(middle + half, middle - half);
        pilot.wait(2);
    }

    void pullToRefresh() { scrollBy(-0.5); }

    [[nodiscard]] static int coins() { return GameData::requirePlayer().coins; }

    bool climbing = false;
};

TEST_F(HomeHub, ARandomOpponentAnswersWithinAMinuteAndTheSeriesGoesOn)
{
    signUpAs();
    arrive();
    pilot.tap(ButtonsTheme::HOME_PLAY);
    EXPECT_THAT(playOnTo(Screens::HOME_SCREEN), Contains(Screens::HEADS_UP_THEME_PICKER_SCREEN));
    shot("hub-random-waiting");
    EXPECT_TRUE(pilot.sees("HOME_HEADSUP_WAITING_TITLE"));
    EXPECT_TRUE(pilot.sees("PLAYER_UNKNOWN"));

    // A house player takes the game and answers; a pull brings the reply.
    closePopUps();
    pilot.wait(60);
    pullToRefresh();
    shot("hub-random-replied");
    ASSERT_EQ(HeadsUps::headsUps().size(), 1U);
    const Ref<HeadsUpGame> next = HeadsUps::headsUps().front();
    ASSERT_TRUE(next->prevGame) << "the opponent has answered, and played first in the next game";
    EXPECT_TRUE(next->prevGame->isFinished());
    const Ref<Player> opponent = next->getOpponent(GameData::player);
    EXPECT_TRUE(pilot.sees(opponent->name()));

    const int before = coins();
    pilot.tap(ButtonsTheme::HOME_PLAY);
    const QStringList seen = playOnTo(Screens::HOME_SCREEN);
    const auto results = seen.indexOf(Screens::HEADS_UP_RESULTS_SCREEN);
    ASSERT_GE(results, 0) << seen.join(", ").toStdString();
    // The game that they had begun, then one that this player begins.
    EXPECT_GT(seen.lastIndexOf(Screens::HEADS_UP_THEME_PICKER_SCREEN), results) << seen.join(", ").toStdString();
    EXPECT_GT(coins(), before);
    shot("hub-random-second");
    EXPECT_TRUE(pilot.sees(opponent->name()));
    EXPECT_EQ(HeadsUps::getState(HeadsUps::headsUps().front()), HeadsUpState::WAITING)
        << "the third game waits for them";
}

TEST_F(HomeHub, AChallengeIsSetAndAnotherTakenAndBothEndInCoins)
{
    signUpAs();
    arrive();
    pilot.tap(TabBarsTheme::HOME_MENU_CHALLENGES);
    pilot.wait(1);
    ASSERT_FALSE(Challenges::challenges().empty()) << "the house offers challenges";
    const int start = coins();

    pilot.tap("HOME_CHALLENGES_CREATE_BTN");
    EXPECT_THAT(playOnTo(Screens::HOME_SCREEN), Contains(Screens::CHALLENGE_STAKE_SELECT_SCREEN));
    closePopUps();
    const int stake = Config::getInt("CHALLENGES_DEFAULT_STAKE");
    EXPECT_EQ(coins(), start - stake);
    EXPECT_TRUE(pilot.sees("HOME_CHALLENGES_WAITING_TITLE"));
    shot("hub-challenge-set");

    // The row is tapped beside its creator's name, so take one whose creator offers no other.
    const RefList<ChallengeGame> listed = Challenges::challenges();
    const auto creator = [](const Ref<ChallengeGame>& one) { return one->players.at(0)->name(); };
    const auto unique = std::ranges::find_if(listed, [&](const auto& one) {
        return std::ranges::count_if(listed, [&](const auto& other) { return creator(other) == creator(one); }) == 1;
    });
    ASSERT_NE(unique, listed.end()) << "some player offers one challenge only";
    const Ref<ChallengeGame> offered = *unique;
    const auto take = buttonBeside(creator(offered));
    ASSERT_TRUE(take.has_value()) << "the row of " << creator(offered).toStdString() << " is in sight";
    pilot.tap(take->box.center());
    pilot.tap("STD_YES");
    EXPECT_THAT(playOnTo(Screens::HOME_SCREEN), Contains(Screens::CHALLENGE_RESULTS_SCREEN));
    closePopUps();
    const int afterTaking = coins();
    EXPECT_NE(afterTaking, start - stake) << "won or lost, a challenge taken settles at once";
    EXPECT_FALSE(
        std::ranges::any_of(Challenges::challenges(), [&](const auto& each) { return each->id == offered->id; }));

    // A house player takes this player's challenge within a few minutes.
    pilot.wait(240);
    pullToRefresh();
    shot("hub-challenge-answered");
    ASSERT_EQ(Challenges::playerChallenges().size(), 1U);
    EXPECT_EQ(Challenges::getState(Challenges::playerChallenges().front()), ChallengeState::FINISHED);
    pilot.tap(ButtonsTheme::ORANGE_SMALL_COINS);
    EXPECT_THAT(playOnTo(Screens::HOME_SCREEN), Contains(Screens::CHALLENGE_RESULTS_SCREEN));
    EXPECT_TRUE(Challenges::playerChallenges().empty());
    EXPECT_GE(coins(), afterTaking);
}

TEST_F(HomeHub, AChampionshipIsClimbedRoundAfterRoundFromTheLadder)
{
    signUpAs();
    arrive();
    pilot.tap(TabBarsTheme::HOME_MENU_TOURNAMENTS);
    pilot.wait(1);
    pilot.tap("HOME_TOURNAMENT_START_BTN");
    playOnTo(Screens::TOURNAMENT_RESULTS_SCREEN);
    shot("hub-tournament-won");
    pilot.tap("TOURNAMENT_WON_RESULTS_NEXT");
    playOnTo(Screens::TOURNAMENT_RESULTS_SCREEN);
    pilot.tap(ButtonsTheme::HOME);
    playOnTo(Screens::HOME_SCREEN);
    closePopUps();
    shot("hub-tournament-ladder");
    const Ref<TournamentStep> best = Tournaments::currentPlayerWeek()->bestStep;
    ASSERT_TRUE(best);
    EXPECT_TRUE(best->isSameStep(make<TournamentStep>(0, 1, 0)));

    // The ladder reads from the bottom up; it shows the next championship, whose button goes on from there.
    EXPECT_TRUE(pilot.sees(ButtonsTheme::HOME_PLAY));
    pilot.tap(ButtonsTheme::HOME_PLAY);
    playOnTo(Screens::TOURNAMENT_RESULTS_SCREEN);
    EXPECT_TRUE(
        Tournaments::currentPlayerWeek()->tournament->tournamentStep->isSameStep(make<TournamentStep>(0, 2, 0)));
}

TEST_F(HomeHub, APlayerOutOfTicketsWaitsForOneAndPlaysOn)
{
    const Caller ann = signUpAs();
    local.server->transact([&](server::Context& context) {
        context.database.run("UPDATE players SET tickets = 0, regen_started_at = ?1 WHERE id = ?2",
                             runtime::Clock::now(), ann.id);
    });
    arrive();
    EXPECT_EQ(GameData::getAvailableTickets(), 0);
    pilot.tap(ButtonsTheme::HOME_PLAY);
    pilot.until("TICKETS_WINDOW_TITLE_SOLDOUT");
    pilot.wait(0.5); // the window slides in
    shot("hub-tickets-out");

    // The window counts down to the next ticket, and once it has come the game goes on from where it stopped.
    pilot.wait(Config::getInts("TICKETS_REGEN_DURATIONS").at(0) + 2);
    EXPECT_EQ(GameData::getAvailableTickets(), 1);
    shot("hub-tickets-back");
    pilot.tap(pilot.sees(ButtonsTheme::CLOSE_BLUE) ? ButtonsTheme::CLOSE_BLUE : ButtonsTheme::CLOSE_ORANGE);
    EXPECT_THAT(playOnTo(Screens::HOME_SCREEN), Contains(Screens::HEADS_UP_PLAY_SCREEN));
    EXPECT_EQ(GameData::getAvailableTickets(), 0);
}

TEST_F(HomeHub, FullTabsScrollDownToTheirLastRows)
{
    local.configure("HOUSE_OPEN_CHALLENGES", "30");
    local.configure("HOUSE_CHALLENGE_DELAY_SECONDS", "[900000, 900000]");
    const Caller ann = signUpAs();
    local.server->transact([&](server::Context& context) {
        context.database.run("UPDATE players SET coins = 5000, tickets = 99, regen_started_at = NULL WHERE id = ?1",
                             ann.id);
    });
    for (int i = 0; i < HomeChallengesScreen::MAX_CREATED; ++i) {
        ann.play(ann.get<ChallengeGame>("ChallengeService/createChallenge", {"music", 10 + i}), 20);
        sandbox.advance(1s);
    }
    const std::array<std::array<int, 3>, 3> steps{{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}};
    for (int i = 0; i < 9; ++i) {
        const Caller friendly = local.newPlayer(QString("Pal%1").arg(i));
        ann.succeed("FriendService/addFriend", {friendly.id});
        for (int step = 0; step <= i % 3; ++step) {
            const auto [cup, championship, round] = steps.at(step);
            const auto entered = friendly.get<TournamentGame>(
                "TournamentService/enterStep", {make<TournamentStep>(cup, championship, round), runtime::Clock::now()});
            friendly.play(entered, 2);
        }
    }
    arrive();

    pilot.tap(TabBarsTheme::HOME_MENU_CHALLENGES);
    pilot.wait(1);
    shot("hub-full-challenges-top");
    const QString newest = getLS("HOME_CHALLENGES_WAITING", 10 + HomeChallengesScreen::MAX_CREATED - 1);
    for (int i = 0; i < 15 && !pilot.sees(newest); ++i)
        scrollBy(0.6);
    shot("hub-full-challenges-bottom");
    EXPECT_TRUE(pilot.sees(newest));

    pilot.tap(TabBarsTheme::HOME_MENU_TOURNAMENTS);
    pilot.wait(1);
    shot("hub-full-tournament-top");
    scrollBy(0.6);
    scrollBy(0.6);
    shot("hub-full-tournament-bottom");
    EXPECT_TRUE(pilot.sees(ButtonsTheme::HOME_PLAY));
}

TEST_F(HomeHub, TheBannerComesBackAfterTheWeeksResultsHaveLeftHome)
{
    useDevice(runtime::DeviceKind::Android);
    local.configure("ENABLE_HOME_BANNER", "\"true\"");
    local.configure("MINIMUM_TURNS_FOR_ADS", "0");
    const Caller ann = signUpAs();
    ann.play(
        ann.get<TournamentGame>("TournamentService/enterStep", {make<TournamentStep>(0, 0, 0), runtime::Clock::now()}),
        2);
    arrive();
    pilot.wait(2);
    EXPECT_GT(Ads::getHomeBannerSize().height(), 0);

    // The week ends meanwhile. At the next display of home its results open a flow of their own, instead of a
    // pop-up that closes on home.
    pilot.background();
    sandbox.advance(Week::getEnd(ServerDate::get()) + 1min - ServerDate::get());
    pilot.foreground();
    pilot.wait(2);
    pilot.tap(ButtonsTheme::SETTINGS);
    pilot.until(Screens::SETTINGS_SCREEN);
    pilot.tap(ButtonsTheme::BACK);
    pilot.until(Screens::TOURNAMENT_WEEK_RESULTS_SCREEN);
    EXPECT_EQ(Ads::getHomeBannerSize().height(), 0);
    playOnTo(Screens::HOME_SCREEN);
    pilot.wait(2);
    shot("hub-banner-back");
    EXPECT_FALSE(HomeScreenPopUp::isPopupDisplayed());
    EXPECT_GT(Ads::getHomeBannerSize().height(), 0);
}

/// Bob's phone keeps its own storage and runs as a separate launch of the game, against the same server.
class TwoDevices : public HomeHub {
protected:
    void onBobsPhone(const Caller& bob, const QStringList& commands)
    {
        const QString current = runtime::Storage::folder();
        if (!QDir(bobsPhone).exists()) {
            QDir().mkpath(bobsPhone);
            runtime::Storage::setFolder(bobsPhone);
            rememberAccount(bob);
            runtime::Storage::setFolder(current);
        }
        // The clock here moves on past the end of that launch, whose changes are dated by its own clock.
        otherDeviceLaunch(bobsPhone, runtime::DeviceKind::Android, commands, 3min);
    }

    /// Bob gets three answers right and lets the clock run out: he falls short.
    static QStringList bobPlaysHisTurn()
    {
        return {"answer right", "answer right", "answer right", "until Screens.HeadsUpTurnSummaryScreen"};
    }

    const QString bobsPhone = runtime::Storage::folder() + "-bob";
};

TEST_F(TwoDevices, TwoPlayersOnTheirOwnDevicesPlayASeries)
{
    signUpAs("Ann");
    const Caller bob = local.newPlayer("Bob", "bob@example.org");
    arrive();
    pilot.tap("HOME_HEADSUP_NEWGAME_BTN");
    pilot.tap("FIND_OPPONENT_WITH_USERNAME");
    pilot.tap("FIND_OPPONENT_WITH_USERNAME_LBL");
    pilot.type("Bob");
    pilot.tap("FIND_OPPONENT_WITH_USERNAME_BTN");
    EXPECT_THAT(playOnTo(Screens::HOME_SCREEN), Contains(Screens::HEADS_UP_PLAY_SCREEN));
    closePopUps();
    ASSERT_EQ(HeadsUps::headsUps().size(), 1U);
    const Ref<HeadsUpGame> first = HeadsUps::headsUps().front();

    // Bob answers on his phone, sees that he has lost, and begins the next game.
    QStringList bobsLaunch{"until Screens.HomeScreen", "wait 3", "tap Close",
                           QString("tap ") + ButtonsTheme::HOME_PLAY};
    bobsLaunch << bobPlaysHisTurn() << "tap Buttons.Forward"
               << "until Screens.HeadsUpResultsScreen"
               << "tap STD_OK"
               << "until Screens.HeadsUpThemePickerScreen"
               << "theme free" << bobPlaysHisTurn();
    onBobsPhone(bob, bobsLaunch);
    pullToRefresh();
    shot("hub-devices-answered");
    EXPECT_EQ(HeadsUps::getState(HeadsUps::headsUps().front()), HeadsUpState::PLAYABLE);

    // Ann sees the first game won, answers the second and begins the third.
    pilot.tap(ButtonsTheme::HOME_PLAY);
    const QStringList seen = playOnTo(Screens::HOME_SCREEN);
    EXPECT_EQ(seen.count(Screens::HEADS_UP_RESULTS_SCREEN), 2) << seen.join(", ").toStdString();
    shot("hub-devices-third-game");
    const Ref<HeadsUpGame> third = HeadsUps::headsUps().front();
    EXPECT_EQ(HeadsUps::getState(third), HeadsUpState::WAITING);
    ASSERT_TRUE(third->prevGame && third->prevGame->prevGame);
    EXPECT_EQ(third->prevGame->prevGame->id, first->id);
    EXPECT_EQ(third->getPlayerScore(GameData::player, false), 2);
    EXPECT_EQ(third->getPlayerScore(third->getOpponent(GameData::player), false), 0);
}

} // namespace

} // namespace brivio
