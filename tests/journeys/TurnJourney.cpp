/*
 * Plays heads-up turns through the app and checks how they end: resumed after the app was killed,
 * run out of time, jostled, or cut off by maintenance. The set-up creates the game and, where the
 * opponent plays first, that side too; the pilot then plays the player's turn, and the closing
 * pop-up gives the result. The checks read the app's own record of the game, looked up by id,
 * rather than the object that the set-up hands back.
 */
#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/data/UnsavedTurns.h"
#include "game/model/BackendError.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/managers/HeadsUpScreenManager.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Playing.h"

namespace brivio {

namespace {

using std::chrono_literals::operator""s;
using std::chrono_literals::operator""min;

class Turns : public Journey {
protected:
    /// Bob's heads-up against Ann, which Bob finishes in so many seconds; Ann then starts her turn in an earlier
    /// launch, answers twice, leaves the game and has it ended. The clock stands that much later when the test goes on.
    Ref<HeadsUpGame> interruptedTurn(Millis later)
    {
        const Caller ann = signUp();
        const Caller bob = local.newPlayer("Bob");
        const auto game = bob.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann.id, "music"});
        bob.play(game, 50);
        earlierLaunch({"until Screens.HomeScreen", "wait 2", QString("tap ") + ButtonsTheme::HOME_PLAY, "answer right",
                       "answer right", "wait 0.5", "background", "kill"},
                      later);
        launch();
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(2);
        return game;
    }

    // Matches by id, because the game from interruptedTurn came through Bob's session and is not
    // the object that the app updates while Ann plays.
    static Ref<HeadsUpGame> own(const Ref<HeadsUpGame>& game)
    {
        return findFirst(HeadsUps::headsUps(), [&](const auto& each) { return each->id == game->id; });
    }
};

TEST_F(Turns, AnInterruptedTurnGoesOnWhereItStopped)
{
    // Of Bob's 50 seconds, 30 have already gone by on the clock, so Ann wins only if she finishes
    // within the 20 or so that are left.
    const auto game = interruptedTurn(30s);
    const Date resumed = ServerDate::get();
    ScreenManager::switchTo<HeadsUpScreenManager>(own(game));
    const auto popUp = playTurn(pilot);
    const Ref<Turn> turn = own(game)->getTurn(GameData::player);
    ASSERT_TRUE(turn->isFinished());
    // The date in resumed is read after the 30 s gap, so a first display stamped anew on resuming
    // could not lie 20 s before it.
    EXPECT_LT(turn->questionTimes.front(), resumed - 20s) << "The first display is the earlier launch's";
    EXPECT_EQ(turn->answerTypes.mid(0, 2), (QStringList{"C", "C"}));
    EXPECT_EQ(popUp, PlayPopUp::WON);
}

TEST_F(Turns, AnInterruptedTurnKeepsTheClockAndTheReplayOfItsFirstDisplay)
{
    const auto game = interruptedTurn(30s);
    ScreenManager::switchTo<HeadsUpScreenManager>(own(game));
    EXPECT_EQ(playTurn(pilot, {.thinkingSeconds = 60}), PlayPopUp::LOST);
    // Bob reached the target 50 s into his turn, and the bar ends his replay 0.8 s later. The replay is brought
    // forward by the whole seconds that have passed, so it may stand up to a second behind.
    const Ref<Turn> turn = own(game)->getTurn(GameData::player);
    ASSERT_TRUE(turn->isFinished());
    const double lostAt = runtime::toSeconds(*turn->finishedAt - turn->questionTimes.front());
    // 50 + 0.8 gives 50.8 at the earliest, and the second of lag gives 51.8 at the latest; the 0.1
    // on either side is tolerance.
    EXPECT_GE(lostAt, 50.8 - 0.1);
    EXPECT_LE(lostAt, 51.8 + 0.1);
}

TEST_F(Turns, AnInterruptedTurnOutOfTimeIsLostToAnOpponentWhoFinished)
{
    // Five minutes lie far beyond Bob's 50 seconds, so the turn is lost as soon as it resumes, and
    // the answers stay at the two given before the kill.
    const auto game = interruptedTurn(5min);
    ScreenManager::switchTo<HeadsUpScreenManager>(own(game));
    EXPECT_EQ(playTurn(pilot), PlayPopUp::LOST);
    EXPECT_EQ(own(game)->getTurn(GameData::player)->answerTypes.size(), 2) << "It ends on its first frame";
}

TEST_F(Turns, ATurnOutOfTimeEndsWithTheTimeOut)
{
    // The time-out has a pop-up of its own, distinct from a defeat. It is expected whether the
    // player goes second, against a Bob without a finishing time, or first, against Cleo.
    launchSignedIn();
    startHeadsUpAsSecond(pilot, local.newPlayer("Bob"), std::nullopt);
    EXPECT_EQ(playTurn(pilot, {.thinkingSeconds = 60}), PlayPopUp::TIME_OUT);
    startHeadsUpAsFirst(pilot, local.newPlayer("Cleo"));
    EXPECT_EQ(playTurn(pilot, {.thinkingSeconds = 60}), PlayPopUp::TIME_OUT);
}

TEST_F(Turns, AJostledQuestionCountsAsRightAndCostsItsPrice)
{
    launchSignedIn();
    const auto game = startHeadsUpAsSecond(pilot, local.newPlayer("Bob"), 50);
    pilot.waitFor("a question", [&] { return pilot.canAnswer(); });
    // Coins and price are read before the tap, because the tap itself changes the coins.
    const int before = GameData::requirePlayer().coins;
    const Ref<Turn> turn = own(game)->getTurn(GameData::player);
    const int price = GameData::getJostleQuestionPrice(game->getQuestionAt(0)->difficulty);
    pilot.tap("STD_JOKER");
    // Short enough that the count-down still shows its full number of seconds, which is searched
    // for as text below.
    pilot.wait(0.1);
    EXPECT_EQ(GameData::requirePlayer().coins, before - price);
    EXPECT_EQ(turn->answerTypes.mid(0, 1), QStringList{Turn::ANSWER_CORRECT});
    EXPECT_EQ(turn->jokersUsed.at(0), true);
    // The button rests while its count-down runs.
    const auto countDown = pilot.find(ButtonsTheme::PLAY_JOKER_COUNTDOWN);
    const auto seconds = pilot.find(QString::number(Config::getInt("JOKER_DELAY_AFTER_USE_SECONDS")));
    ASSERT_TRUE(countDown && seconds);
    EXPECT_TRUE(countDown->box.contains(seconds->box.center()));
    EXPECT_FALSE(pilot.find("STD_JOKER"));
    EXPECT_EQ(playTurn(pilot), PlayPopUp::WON);
    // The joker's price stays spent after a win: the winner's coins are added to the reduced
    // amount.
    EXPECT_EQ(GameData::requirePlayer().coins, before - price + Config::getInt("HEADSUP_COINS_FOR_WINNER"));
}

TEST_F(Turns, MaintenanceDuringATurnHasItPlayedAgainFromTheStart)
{
    launchSignedIn();
    const auto game = startHeadsUpAsSecond(pilot, local.newPlayer("Bob"), 50);
    pilot.answer(true);
    pilot.answer(true);
    const Ref<Turn> turn = own(game)->getTurn(GameData::player);
    // Proves that there is a stored turn to drop. Without it, the opposite check after the
    // maintenance would also pass if nothing had ever been stored.
    ASSERT_TRUE(UnsavedTurns::getFromCache(turn));
    GameData::enterMaintenance(make<BackendError>(BackendError::SERVER_MAINTENANCE));
    // The pointer was fetched before the maintenance, so these checks show that the turn object
    // itself is reset, and not merely replaced by a fresh one.
    EXPECT_FALSE(turn->isStarted());
    EXPECT_TRUE(turn->answerTypes.isEmpty());
    EXPECT_FALSE(UnsavedTurns::getFromCache(turn));
    EXPECT_TRUE(own(game)->questions.empty());
}

} // namespace

} // namespace brivio
