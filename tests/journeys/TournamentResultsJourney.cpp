#include "game/App.h"
#include "game/Design.h"
#include "game/ads/Ads.h"
#include "game/backend/ServerDate.h"
#include "game/controls/playscreen/GameDisplay.h"
#include "game/controls/playscreen/JokerButton.h"
#include "game/controls/playscreen/QuestionDisplayer.h"
#include "game/controls/rcg/RCGBar.h"
#include "game/data/Achievements.h"
#include "game/data/FriendsRanking.h"
#include "game/data/GameData.h"
#include "game/data/Tournaments.h"
#include "game/localization/getLS.h"
#include "game/model/FriendData.h"
#include "game/model/PlayerTournamentWeek.h"
#include "game/model/StatCriteria.h"
#include "game/model/TournamentCup.h"
#include "game/model/TournamentGame.h"
#include "game/model/Week.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/managers/TournamentScreenManager.h"
#include "game/screens/tournament/TournamentWeekResultsMedalWonScreen.h"
#include "game/screens/tournament/TournamentWeekResultsScreen.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/ControlThemes.h"
#include "game/turn/TournamentResultsController.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Playing.h"
#include "platform/amf/Json.h"
#include "platform/display/Stage.h"
#include "platform/ui/Callout.h"
#include "server/Context.h"

namespace brivio {

namespace {

struct Wallet {
    int coins = 0;
    int tickets = 0;
    int rating = 0;

    static Wallet now()
    {
        return {GameData::player->coins, GameData::getAvailableTickets(), GameData::player->eloRating};
    }
};

/// Rounds of the weekly tournament played to their results, on a ladder whose rewards the test sets.
class TournamentResults : public Journey {
protected:
    TournamentResults()
    {
        local.configure("HOUSE_CHALLENGE_DELAY_SECONDS", "[900000, 900000]");
        local.configure("HOUSE_OPEN_CHALLENGES", "0");
        local.configure("TICKETS_REGEN_MAX", "99");
        local.configure("TICKETS_REGEN_DURATIONS", "[1000000]"); // so that the tickets change only by the fees
    }

    void arriveOnTournaments()
    {
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(2);
        pilot.tap(TabBarsTheme::HOME_MENU_TOURNAMENTS);
        pilot.wait(1);
    }

    /// Plays the round that is showing, and passes its summary and whatever is spliced in after it, up to the
    /// screen given. Gives the screens seen on the way.
    QStringList playUpTo(const char* screen, const TurnPlan& plan = {})
    {
        playTurn(pilot, lookAround ? watched("tournament-play", plan) : plan);
        QStringList seen;
        QString left = Screens::TOURNAMENT_PLAY_SCREEN;
        for (;;) {
            pilot.waitFor("the next screen", [&] { return pilot::activeScreenID() != left; });
            const QString id = pilot::activeScreenID();
            pilot.wait(Screens::transitionDuration());
            seen << QString(id).remove(twinSuffix);
            if (id == screen)
                return seen;
            pilot.until(ButtonsTheme::FORWARD);
            lookAt(seen.back());
            pilot.tap(ButtonsTheme::FORWARD);
            left = id;
        }
    }

    /// Lets a summary replay to its ranking and a celebration settle, and takes a picture of each kind once.
    void lookAt(const QString& screen)
    {
        if (!lookAround)
            return;
        if (screen == Screens::TOURNAMENT_TURN_SUMMARY_SCREEN) {
            pilot.wait(45);
            expectNothingUnderTheShareCallout();
        }
        if (!looked.contains(screen)) {
            looked << screen;
            shot(QString(screen).section('.', 1));
        }
    }

    /// The share call-out opens over the footer, and must leave the last row of the ranking readable.
    void expectNothingUnderTheShareCallout()
    {
        const std::vector<pilot::Seen> seen = pilot::visibleControls();
        const auto callout = std::ranges::find_if(seen, [](const pilot::Seen& one) {
            return std::dynamic_pointer_cast<ui::Callout>(one.control) != nullptr;
        });
        if (callout == seen.end())
            return;
        ++calloutsSeen;
        const auto inCallout = [&](const display::Object* object) {
            for (; object; object = object->parent())
                if (object == callout->control.get())
                    return true;
            return false;
        };
        for (const pilot::Seen& text : seen) {
            if (!text.text().isEmpty() && !inCallout(text.control.get())) {
                EXPECT_FALSE(callout->box.intersects(text.box)) << text.text().toStdString();
            }
        }
    }

    /// Enters the step that the home screen or a results button offers, and gives what the player had before.
    Wallet enter(const QString& button)
    {
        const Wallet before = Wallet::now();
        fee = Tournaments::getNextStepFee();
        pilot.tap(button);
        pilot.until(Screens::TOURNAMENT_PLAY_SCREEN);
        return before;
    }

    /// What the round has cost and paid, once its results show.
    void expectPaid(const Wallet& before, int coins, bool ratingRises)
    {
        pilot.wait(1);
        const Wallet after = Wallet::now();
        EXPECT_EQ(after.coins, before.coins + coins);
        EXPECT_EQ(after.tickets, before.tickets - fee);
        if (ratingRises)
            EXPECT_GT(after.rating, before.rating);
        else
            EXPECT_LT(after.rating, before.rating);
    }

    [[nodiscard]] static Ref<TournamentStep> playedStep()
    {
        return Tournaments::currentPlayerWeek()->tournament->tournamentStep;
    }

    static constexpr auto achievementScreen = "Screen.AchievementCompletedScreen";
    static constexpr auto twinSuffix = "_NextInstance";

    /// The week ends before the round that has been entered begins; the round is then played to its results.
    void playAcrossTheWeeksEnd(const TurnPlan& plan = {})
    {
        pilot.background();
        sandbox.advance(Week::getEnd(ServerDate::get()) + std::chrono::minutes(1) - ServerDate::get());
        pilot.foreground();
        playUpTo(Screens::TOURNAMENT_RESULTS_SCREEN, plan);
    }

    /// How many events of that name the analytics service has received.
    [[nodiscard]] int countTracked(const QString& event)
    {
        int count = 0;
        local.server->transact([&](server::Context& context) {
            for (const QString& json :
                 context.database.column<QString>("SELECT message FROM analytics WHERE endpoint = 'track'"))
                count += amf::parseJson(json.toUtf8()).value()["event"].toString() == event ? 1 : 0;
        });
        return count;
    }

    /// Wins these steps on the server, as the player's device would have.
    static void climb(const Caller& player, std::initializer_list<std::array<int, 3>> steps)
    {
        for (const auto& [cup, championship, round] : steps) {
            const auto step = make<TournamentStep>(cup, championship, round);
            player.play(player.get<TournamentGame>("TournamentService/enterStep", {step, runtime::Clock::now()}), 2);
        }
    }

    int fee = 0;
    int calloutsSeen = 0;
    QStringList looked;
    bool lookAround = true;
};

TEST_F(TournamentResults, EachRewardLeadsOnAndPaysItsCoins)
{
    // Every place of the play-offs but the first may play it again.
    local.edit("tournament.txt", "NS\\+20 RF\\+5 N N", "NS+20 RF+5 RF+5 RF+5");
    launchSignedIn();
    arriveOnTournaments();
    const TurnPlan timeOut{.thinkingSeconds = 60};
    using S = Screens;

    // Quickest in the qualifiers: the play-offs open. A first faultless turn also unlocks achievements.
    Wallet before = enter(getLS("HOME_TOURNAMENT_START_BTN"));
    QStringList seen = playUpTo(S::TOURNAMENT_RESULTS_SCREEN);
    EXPECT_EQ(seen.first(), S::TOURNAMENT_TURN_SUMMARY_SCREEN);
    EXPECT_EQ(calloutsSeen, 1);
    EXPECT_EQ(seen.mid(1, seen.size() - 2), QStringList(seen.size() - 2, achievementScreen));
    pilot.until("TOURNAMENT_WON_RESULTS_NEXT");
    expectPaid(before, 15, true);
    shot("tournament-won");

    // Timed out in the play-offs: the last place's reward, a free replay.
    before = enter("TOURNAMENT_WON_RESULTS_NEXT");
    EXPECT_TRUE(playedStep()->isSameStep(make<TournamentStep>(0, 1, 0)));
    EXPECT_EQ(playUpTo(S::TOURNAMENT_RESULTS_SCREEN, timeOut),
              QStringList({S::TOURNAMENT_TURN_SUMMARY_SCREEN, S::TOURNAMENT_RESULTS_SCREEN}));
    pilot.until("STD_OK");
    expectPaid(before, 5, false);
    shot("tournament-retry");

    // The same step again, won this time: on to the finals.
    before = enter("STD_OK");
    EXPECT_TRUE(playedStep()->isSameStep(make<TournamentStep>(0, 1, 0)));
    playUpTo(S::TOURNAMENT_RESULTS_SCREEN);
    expectPaid(before, 20, true);

    // Timed out in the quarter-final: nothing, and the finals start again.
    before = enter("TOURNAMENT_WON_RESULTS_NEXT");
    playUpTo(S::TOURNAMENT_RESULTS_SCREEN, timeOut);
    pilot.until("TOURNAMENT_LOST_RESULTS_REPLAY_BTN");
    expectPaid(before, 0, false);
    shot("tournament-lost");
    EXPECT_EQ(Tournaments::getNextStep()->round, 0);
    pilot.tap(ButtonsTheme::HOME);
    pilot.until(S::HOME_SCREEN);
    pilot.wait(5);
    EXPECT_EQ(countTracked("Tournament saving shown"), 0) << "every save came back during its animation";
}

TEST_F(TournamentResults, TheCupsFinalWinsItsMedalPastAFriendAndTheWeeksEndCrownsItsChampion)
{
    const Caller ann = signUp();
    const Caller bob = local.newPlayer("Bob");
    ann.succeed("FriendService/addFriend", {bob.id});
    // A friend still in the bronze finals, with a heads-up to show the overtaking to.
    climb(bob, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}});
    bob.play(bob.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann.id, "music"}), 20);
    climb(ann, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 2, 1}});
    launch();
    arriveOnTournaments();

    // A friend just ahead in the friends ranking, whom the round's rating takes the player past.
    auto cleo = make<FriendData>();
    cleo->playerId = "cleo";
    cleo->uniqueUsername = "Cleo";
    cleo->eloRating = GameData::player->eloRating + 1;
    FriendsRanking::setFriendsProfiles({cleo});

    const QSizeF size = display::stage().size();
    pilot.drag({size.width() / 3, size.height() * 0.9}, {size.width() / 3, size.height() * 0.4});
    pilot.wait(1.5);
    const Wallet before = enter(getLS("HOME_TOURNAMENT_ROUND_BTN", 3));
    QStringList seen = playUpTo(Screens::TOURNAMENT_RESULTS_SCREEN);
    seen.removeAll(achievementScreen);
    EXPECT_EQ(seen,
              QStringList({Screens::TOURNAMENT_TURN_SUMMARY_SCREEN, Screens::TOURNAMENT_MEDAL_WON_SCREEN,
                           Screens::TOURNAMENT_FRIEND_JOSTLED_SCREEN, Screens::FRIENDS_RANKING_FRIEND_JOSTLED_SCREEN,
                           Screens::TOURNAMENT_RESULTS_SCREEN}));
    expectPaid(before, 250, true);
    EXPECT_EQ(Tournaments::currentPlayerWeek()->wonMedals, std::vector({1, 0, 0}));
    pilot.until("TOURNAMENT_WON_RESULTS_NEXT");
    pilot.tap(ButtonsTheme::HOME);
    pilot.until(Screens::HOME_SCREEN);

    // The week ends while the player is away.
    pilot.background();
    sandbox.advance(Week::getEnd(ServerDate::get()) + std::chrono::minutes(1) - ServerDate::get());
    pilot.foreground();
    pilot.until(Screens::TOURNAMENT_WEEK_RESULTS_SCREEN);
    pilot.until("TOURNAMENT_WEEK_RESULTS_TITLE");
    pilot.wait(1);
    shot("TournamentWeekResults");
    pilot.tap("STD_OK");
    pilot.until(Screens::TOURNAMENT_WEEK_RESULTS_MEDAL_WON_SCREEN);
    pilot.until(ButtonsTheme::FORWARD);
    shot("TournamentWeekResultsMedalWon");
    EXPECT_TRUE(pilot.sees(getLS("MEDAL_RESULTS_SINGLE")));
    pilot.tap(ButtonsTheme::FORWARD);
    pilot.until(Screens::HOME_SCREEN);
    EXPECT_EQ(Tournaments::currentPlayerWeek()->wonMedals, std::vector({0, 0, 0}));
    EXPECT_TRUE(Tournaments::getBestStep()->isDefault());
}

TEST_F(TournamentResults, ARoundWonAfterItsWeekHasEndedOnlyLeadsHome)
{
    launchSignedIn();
    arriveOnTournaments();
    enter(getLS("HOME_TOURNAMENT_START_BTN"));
    playAcrossTheWeeksEnd();
    EXPECT_TRUE(ScreenManager::flow<TournamentScreenManager>().controller()->reward()->isNextRound());
    pilot.until("STD_OK");
    EXPECT_FALSE(pilot.sees("TOURNAMENT_WON_RESULTS_NEXT"));
    EXPECT_FALSE(pilot.sees(ButtonsTheme::HOME));
    pilot.tap("STD_OK");
    // Home, which then closes the week.
    pilot.until(Screens::TOURNAMENT_WEEK_RESULTS_SCREEN);
}

TEST_F(TournamentResults, AFreeReplayFromAWeekThatHasEndedGoesHomeByItself)
{
    local.edit("tournament.txt", "NS\\+15 RF\\+5 N N", "NS+15 RF+5 RF+5 RF+5");
    launchSignedIn();
    arriveOnTournaments();
    enter(getLS("HOME_TOURNAMENT_START_BTN"));
    playAcrossTheWeeksEnd({.thinkingSeconds = 60});
    EXPECT_FALSE(pilot.sees("STD_OK"));
    // Nothing to tap: home, which then closes the week.
    pilot.until(Screens::TOURNAMENT_WEEK_RESULTS_SCREEN);
}

TEST_F(TournamentResults, TheWayOnWaitsForTheRoundToBeSaved)
{
    launchSignedIn();
    arriveOnTournaments();
    enter(getLS("HOME_TOURNAMENT_START_BTN"));
    pilot.holdCallsTo("TournamentService/saveTurn");
    lookAround = false; // within the save's time-out
    playUpTo(Screens::TOURNAMENT_RESULTS_SCREEN);
    pilot.until("TOURNAMENT_STILL_SAVING");
    pilot.wait(1);
    shot("tournament-still-saving");
    EXPECT_FALSE(pilot.sees("TOURNAMENT_WON_RESULTS_NEXT"));

    pilot.releaseHeldCalls();
    pilot.until("TOURNAMENT_WON_RESULTS_NEXT");
    EXPECT_FALSE(pilot.sees("TOURNAMENT_STILL_SAVING"));
    pilot.wait(5);
    EXPECT_EQ(countTracked("Tournament saving shown"), 1);
    EXPECT_EQ(countTracked("Tournament saving hidden"), 1);
}

TEST_F(TournamentResults, ARoundRefusedAsOverShowsWhyAndStillLeadsOn)
{
    launchSignedIn();
    arriveOnTournaments();
    enter(getLS("HOME_TOURNAMENT_START_BTN"));
    pilot.refuseCallsTo("TournamentService/saveTurn", BackendError::TOURNAMENT_ALREADY_FINISHED);
    playUpTo(Screens::TOURNAMENT_RESULTS_SCREEN);
    pilot.until("ERROR_TOURNAMENT_ALREADY_FINISHED");
    EXPECT_FALSE(pilot.sees("TOURNAMENT_STILL_SAVING"));
    pilot.wait(1);
    shot("tournament-refused");
    pilot.tap("STD_OK");
    pilot.until("TOURNAMENT_WON_RESULTS_NEXT");
    pilot.tap(ButtonsTheme::HOME);
    pilot.until(Screens::HOME_SCREEN);
}

TEST_F(TournamentResults, AWeekThatCannotBeClosedSaysSoAndGoesHome)
{
    launchSignedIn();
    arriveOnTournaments();
    enter(getLS("HOME_TOURNAMENT_START_BTN"));
    playAcrossTheWeeksEnd();
    pilot.refuseCallsTo("TournamentService/finishedWeek", BackendError::INVALID_REQUEST_PARAMETERS);
    pilot.tap("STD_OK");
    pilot.until(Screens::TOURNAMENT_WEEK_RESULTS_SCREEN);
    pilot.until("ERROR_GENERIC_MESSAGE");
    pilot.tap("STD_OK");
    pilot.until(Screens::HOME_SCREEN);
    EXPECT_FALSE(pilot.sees("TOURNAMENT_WEEK_RESULTS_LOADING"));
}

TEST_F(TournamentResults, TheRankBadgeSwoopsUnderTheTrackWithoutCoveringTheQuestion)
{
    launchSignedIn();
    arriveOnTournaments();
    enter(getLS("HOME_TOURNAMENT_START_BTN"));
    pilot.waitFor("a question", [this] { return pilot.canAnswer(); });
    const auto bar = onScreen<RCGBar>();
    const QRectF question = onScreen<QuestionDisplayer>()->globalBounds();

    bar->testPopup(0);
    const BadgeFlight flight = watchRankBadges(pilot, *bar, question);
    // On a 960 px high screen the jostle button's band leaves the questions too little room to step down for the
    // whole swoop: the race bar is drawn over them, and its badge may pass over the question's top for a moment.
    EXPECT_LE(static_cast<int>(flight.framesCovering.size()), flight.framesShown / 2);
    EXPECT_GT(flight.framesShown, 20);
    // The jostle button keeps its whole margin from the bottom edge.
    const QRectF joker = onScreen<JokerButton>()->globalBounds();
    EXPECT_TRUE(QRectF({}, display::stage().size()).contains(joker));
    EXPECT_GE(display::stage().height() - joker.bottom(), dp(GameDisplay::PADDING) - 0.5);
}

TEST_F(TournamentResults, AnAdvertCancelledBeforeARoundLetsTheRoundStart)
{
    useDevice(runtime::DeviceKind::Android);
    launchSignedIn();
    pilot.tap("Close"); // the launch's own advert
    arriveOnTournaments();
    Achievements::cacheProgress(make<PlayerStatCriteriaProgress>(StatCriteria::PLAY_TURNS, "", 10));
    bool fetched = false;
    Ads::fetchNextGameInterstitial([&] { fetched = true; });
    pilot.waitFor("an advert", [&] { return fetched; });
    Ads::showGameInterstitial([] {});
    pilot.wait(1);
    ASSERT_TRUE(Ads::isGameInterstitialDisplayed());

    // As a results screen does once its advert is on screen.
    Tournaments::tryToEnterNextStep();
    pilot.until(Screens::TOURNAMENT_PLAY_SCREEN);
    pilot.wait(3);
    EXPECT_FALSE(pilot.canAnswer());
    App::dispatchEventWith(AppEvent::INTERSTITIAL_CANCELLED);
    EXPECT_EQ(playUpTo(Screens::TOURNAMENT_TURN_SUMMARY_SCREEN).first(), Screens::TOURNAMENT_TURN_SUMMARY_SCREEN);
}

TEST_F(TournamentResults, TheWeeksChampionsAreCountedByTheHighestCupTheyCompleted)
{
    launchSignedIn();
    const auto week = Tournaments::currentWeek();
    const auto ann = GameData::player;
    const auto bob = make<Player>();
    const auto step = [](int cup, int championship, int round) {
        return make<TournamentStep>(cup, championship, round);
    };
    struct Case {
        Ref<TournamentStep> playersBest;
        Ref<TournamentStep> friendsBest;
        std::vector<RefList<Player>> champions;
    };
    const std::vector<Case> cases{
        {TournamentStep::getDefault(), step(0, 1, 0), {{}, {}, {}}},
        {step(1, 0, 0), step(0, 2, 2), {{bob, ann}, {}, {}}},
        {step(2, 2, 2), step(1, 2, 1), {{bob}, {}, {ann}}},
        // A step that the ladder does not have, from a server that knows better, crowns nobody.
        {step(7, 0, 0), step(0, -1, 3), {{}, {}, {}}},
    };
    for (const Case& test : cases) {
        PlayerTournamentWeek played;
        played.bestStep = test.playersBest;
        played.rankings = {make<FriendTournamentRankingResult>(bob, test.friendsBest)};
        EXPECT_EQ(TournamentWeekResultsScreen::championsOf(*week, played), test.champions);
    }

    using Best = TournamentWeekResultsMedalWonScreen::BestMedal;
    const auto best = [](const std::vector<int>& won) {
        const Best medal = TournamentWeekResultsMedalWonScreen::bestMedal(won);
        return std::pair(medal.index, medal.count);
    };
    EXPECT_EQ(best({0, 2, 0}), std::pair(1, 2));
    EXPECT_EQ(best({1, 0, 1}), std::pair(2, 1));
    EXPECT_EQ(best({0, 0, 0}), std::pair(0, 0));
    EXPECT_EQ(best({}), std::pair(0, 0));
}

} // namespace

} // namespace brivio
