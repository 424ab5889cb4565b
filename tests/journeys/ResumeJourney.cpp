#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/data/GameData.h"
#include "game/data/Tournaments.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/PlayerTournamentWeek.h"
#include "game/model/TournamentGame.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/ControlThemes.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Playing.h"

namespace brivio {

namespace {

using std::chrono_literals::operator""min;
using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""s;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto TURN_TIME = 60s;
/// What a drawn heads-up earns.
constexpr int DRAW = 2;
/// An opponent's replay ends this long after the last answer.
constexpr auto REPLAY_END = 800ms;

/// A turn cut short on one launch of the device and taken up again on the next.
class Resume : public Journey {
protected:
    Resume()
        : ann(signUp("Ann"))
        , bob(local.newPlayer("Bob"))
    {
    }

    /// Bob opens a heads-up against Ann and reaches the target in so many seconds, or else runs out of time.
    Ref<HeadsUpGame> bobPlaysFirst(std::optional<int> seconds)
    {
        const auto game = bob.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann.id, "music"});
        if (seconds) {
            bob.play(game, *seconds);
        } else {
            const Date now = runtime::Clock::now();
            const amf::Array none;
            bob.succeed(
                "GameService/saveTurn",
                {game->turns.at(0)->id, amf::Array{now - std::chrono::minutes(1)}, none, none, none, now, none});
        }
        return game;
    }

    /// Ann opens a game from home in these steps, answers these, leaves for the background and is killed there, or
    /// is ended in some other way.
    void annIsInterrupted(QStringList commands, const QStringList& answers, Millis launchLength,
                          const QStringList& ending = {"background", "kill"})
    {
        commands.prepend("wait 2");
        commands.prepend("until Screens.HomeScreen");
        for (const QString& answer : answers)
            commands << "answer " + answer;
        earlierLaunch(commands << ending, launchLength);
    }

    /// Ann's turn in that game, as the server gives it in that list.
    template<class G>
    [[nodiscard]] Ref<Turn> savedTurnOf(const Ref<G>& game, const RefList<G>& games) const
    {
        const auto played = findFirst(games, [&](const auto& each) { return each->id == game->id; });
        const auto isAnn = [&](const Ref<Turn>& turn) { return turn->player && turn->player->id == ann.id; };
        return played ? findFirst(played->turns, isAnn) : nullptr;
    }

    [[nodiscard]] Ref<Turn> savedTurnOf(const Ref<HeadsUpGame>& game) const
    {
        return savedTurnOf(game, bob.list<HeadsUpGame>("HeadsUpService/getUpdates", {amf::Value()}));
    }

    [[nodiscard]] Ref<Turn> savedTurnOf(const Ref<ChallengeGame>& game) const
    {
        // Those that are over too.
        return savedTurnOf(game, ann.list<ChallengeGame>("ChallengeService/getPlayerChallenges", {Date()}));
    }

    /// Ann launches again and reaches home, where the device gives back what it kept of the turn.
    Ref<Turn> annComesBack()
    {
        launch();
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(2);
        std::ignore = takeMethods();
        return unsavedTurn();
    }

    /// The turn that the device kept of its last launch.
    [[nodiscard]] static Ref<Turn> unsavedTurn()
    {
        const RefList<Turn> turns = Cache::turns.get();
        return turns.size() == 1 ? turns.front() : nullptr;
    }

    Caller ann;
    Caller bob;
};

struct Interruption {
    const char* name;
    /// Bob's turn before Ann's: reaching the target in so many seconds, or running out of time.
    std::optional<int> bobSeconds;
    /// From the start of Ann's earlier launch to the start of this one.
    Millis away;
    PlayPopUp::Kind popUp;
    /// When the resumed turn ends, counted from its first question; none for at once.
    std::optional<Millis> endsAfter;
};

void PrintTo(const Interruption& test, std::ostream* out)
{
    *out << test.name;
}

class ResumedHeadsUp : public Resume, public testing::WithParamInterface<Interruption> { };

TEST_P(ResumedHeadsUp, GoesOnWithItsAnswersAndItsTimeLeft)
{
    const Interruption& test = GetParam();
    const auto game = bobPlaysFirst(test.bobSeconds);
    annIsInterrupted({QString("tap ") + ButtonsTheme::HOME_PLAY}, {"right", "wrong", "right"}, test.away);
    const Ref<Turn> kept = annComesBack();
    ASSERT_TRUE(kept);
    EXPECT_THAT(kept->answerTypes, ElementsAre("C", "W", "C"));
    const Date firstShown = kept->questionTimes.front();

    pilot.tap(ButtonsTheme::HOME_PLAY);
    pilot.waitFor("the play screen", [] { return pilot::activeScreenID() == Screens::HEADS_UP_PLAY_SCREEN; });
    const Date resumed = ServerDate::get();
    pilot.wait(1);
    shot(QString("resumed-heads-up-") + test.name);
    EXPECT_EQ(playTurn(pilot, {.thinkingSeconds = 60}), test.popUp);
    EXPECT_FALSE(takeMethods().contains("GameService/getGameplayData")) << "The kept turn carries its questions";

    const Ref<Turn> saved = savedTurnOf(game);
    ASSERT_TRUE(saved && saved->isFinished());
    EXPECT_THAT(saved->answerTypes, ElementsAre("C", "W", "C"));
    EXPECT_EQ(saved->questionTimes.front(), firstShown) << "The turn's time runs from its first question";
    // The time away counts in whole seconds, its fraction left out.
    const Date expectedEnd = test.endsAfter ? firstShown + *test.endsAfter : resumed;
    EXPECT_GE(*saved->finishedAt, expectedEnd - 100ms);
    EXPECT_LT(*saved->finishedAt, expectedEnd + 1100ms);
    EXPECT_THAT(Cache::turns.get(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Journeys, ResumedHeadsUp,
    testing::Values(Interruption{"InTime", std::nullopt, 40s, PlayPopUp::TIME_OUT, TURN_TIME},
                    Interruption{"BehindTheReplay", 45, 40s, PlayPopUp::LOST, 45s + REPLAY_END},
                    Interruption{"OutOfTime", std::nullopt, 5min, PlayPopUp::TIME_OUT, std::nullopt},
                    Interruption{"OutOfTimeBehindTheReplay", 45, 5min, PlayPopUp::LOST, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Resume, ATurnFinishedOfflineReachesTheServerOnceAfterARestart)
{
    const auto game = bobPlaysFirst(std::nullopt);
    const int coinsBefore = ann.player()->coins;
    // The turn runs out of time, and the device is killed as soon as the flow has moved on.
    annIsInterrupted({QString("tap ") + ButtonsTheme::HOME_PLAY, "offline"}, {"right", "right"}, 5min,
                     {"until Screens.HeadsUpTurnSummaryScreen", "kill"});
    ASSERT_FALSE(savedTurnOf(game)->isFinished()) << "Nothing left the device";

    launch();
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(5);
    EXPECT_FALSE(unsavedTurn());
    const Ref<Turn> saved = savedTurnOf(game);
    ASSERT_TRUE(saved->isFinished());
    EXPECT_THAT(saved->answerTypes, ElementsAre("C", "C"));
    EXPECT_EQ(takeMethods().count("GameService/saveTurn"), 1);
    pilot.wait(10);
    EXPECT_EQ(takeMethods().count("GameService/saveTurn"), 0);
    // Both players ran out of time, which draws.
    EXPECT_EQ(ann.player()->coins, coinsBefore + DRAW) << "The game is credited once";
    EXPECT_EQ(GameData::requirePlayer().coins, coinsBefore + DRAW);
}

TEST_F(Resume, AHeadsUpTurnKilledOnScreenKeepsItsAnswersToo)
{
    const auto game = bobPlaysFirst(std::nullopt);
    annIsInterrupted({QString("tap ") + ButtonsTheme::HOME_PLAY}, {"wrong", "right"}, 30s, {"wait 0.2", "kill"});
    const Ref<Turn> kept = annComesBack();
    ASSERT_TRUE(kept);
    EXPECT_THAT(kept->answerTypes, ElementsAre("W", "C"));

    pilot.tap(ButtonsTheme::HOME_PLAY);
    EXPECT_EQ(playTurn(pilot, {.thinkingSeconds = 60}), PlayPopUp::TIME_OUT);
    const Ref<Turn> saved = savedTurnOf(game);
    ASSERT_TRUE(saved && saved->isFinished());
    EXPECT_THAT(saved->answerTypes, ElementsAre("W", "C"));
    EXPECT_EQ(saved->questionTimes.front(), kept->questionTimes.front());
}

TEST_F(Resume, AChallengeOfOnesOwnGoesOnWithoutAnyReplayToLoseTo)
{
    const auto challenge = ann.get<ChallengeGame>("ChallengeService/createChallenge", {"music", 20});
    annIsInterrupted(
        {QString("tap ") + TabBarsTheme::HOME_MENU_CHALLENGES, "wait 1", QString("tap ") + ButtonsTheme::HOME_PLAY},
        {"wrong", "right"}, 30s);
    const Ref<Turn> kept = annComesBack();
    ASSERT_TRUE(kept);
    const Date firstShown = kept->questionTimes.front();

    pilot.tap(TabBarsTheme::HOME_MENU_CHALLENGES);
    pilot.wait(1);
    pilot.tap(ButtonsTheme::HOME_PLAY);
    pilot.waitFor("the play screen", [] { return pilot::activeScreenID() == Screens::CHALLENGE_PLAY_SCREEN; });
    pilot.wait(1);
    shot("resumed-challenge");
    EXPECT_EQ(playTurn(pilot, {.thinkingSeconds = 60}), PlayPopUp::TIME_OUT);
    EXPECT_FALSE(takeMethods().contains("GameService/getGameplayData"));

    const Ref<Turn> saved = savedTurnOf(challenge);
    ASSERT_TRUE(saved && saved->isFinished());
    EXPECT_THAT(saved->answerTypes, ElementsAre("W", "C"));
    EXPECT_GE(*saved->finishedAt, firstShown + TURN_TIME);
    EXPECT_LT(*saved->finishedAt, firstShown + TURN_TIME + 1100ms);
    EXPECT_THAT(Cache::turns.get(), IsEmpty());
}

TEST_F(Resume, ATournamentRoundIsNotResumedButCountsAsLost)
{
    annIsInterrupted({QString("tap ") + TabBarsTheme::HOME_MENU_TOURNAMENTS, "wait 1", "tap HOME_TOURNAMENT_START_BTN"},
                     {"right", "right"}, 30s);
    EXPECT_FALSE(annComesBack()) << "Only two-player turns are kept";
    const Ref<TournamentGame> round = Tournaments::currentPlayerWeek()->tournament;
    ASSERT_TRUE(round);
    EXPECT_TRUE(round->isFinished());
    EXPECT_FALSE(round->getTurn(GameData::player)->endReached());
}

TEST_F(Resume, AHeadsUpTurnLeftForTheBackgroundGoesOnWithTheTimeAwayCounted)
{
    launch();
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(2);
    const auto game = startHeadsUpAsSecond(pilot, bob, std::nullopt);
    pilot.answer(true);
    const Date firstShown = unsavedTurn()->questionTimes.front();
    pilot.background();
    sandbox.advance(20s);
    pilot.foreground();
    pilot.answer(false);
    EXPECT_EQ(playTurn(pilot, {.thinkingSeconds = 60}), PlayPopUp::TIME_OUT);

    const Ref<Turn> saved = savedTurnOf(game);
    ASSERT_TRUE(saved && saved->isFinished());
    EXPECT_THAT(saved->answerTypes, ElementsAre("C", "W"));
    EXPECT_GE(*saved->finishedAt, firstShown + TURN_TIME);
    EXPECT_LT(*saved->finishedAt, firstShown + TURN_TIME + 100ms);
}

} // namespace

} // namespace brivio
