/*
 * Drives the tutorial's controller directly, without tapping through its screens, and checks what
 * a run does to the player's record and which fake games it hands out. A run begins with start, or
 * by itself on a launch without an account, and finishes with end, which puts back the coins and
 * the avatar or drops the made-up player. The record is shared with the rest of the app and the
 * home screen's loads replace it, so several checks must come directly after end, before that
 * screen is back.
 */
#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/controls/player/AvatarPicture.h"
#include "game/event/AppEvent.h"
#include "game/localization/getLS.h"
#include "game/model/AvatarLook.h"
#include "game/screens/tutorial/Tutorial.h"
#include "journeys/support/Journey.h"
#include "platform/ui/Navigator.h"
#include "platform/vector/Bitmap.h"

namespace brivio {

namespace {

using namespace std::chrono_literals;

/// The controller on its own: its runs are started and ended here, whatever screen is showing.
class TutorialRuns : public Journey {
protected:
    void launchSignedIn(int coins = -1, const std::optional<AvatarLook>& look = {})
    {
        const Caller account = signUp();
        if (look)
            std::ignore = account.call("UserService/setCustomAvatar",
                                       {look->hair, look->face, look->mouth, look->eyes, look->accessory});
        launch();
        pilot.until(Screens::HOME_SCREEN);
        // The home screen's loads replace the record.
        pilot.wait(3);
        // Set on the app's record alone, after the loads, which would otherwise overwrite it. A
        // negative number keeps the coins that the account came with.
        if (coins >= 0)
            GameData::requirePlayer().coins = coins;
    }

    void startAndWait()
    {
        Tutorial::start();
        pilot.until(Screens::TUTORIAL_HEADS_UP_SCREEN);
    }

    void endAndWait(const QString& screen)
    {
        // Ending acts on the screen that is active at that moment, so a run must be showing when
        // this is called.
        Tutorial::end(*App::instance().activeScreen());
        pilot.until(screen);
    }

    /// What the scripted screen does with the fake game: three correct answers, then the end.
    static void playScript(const Ref<HeadsUpGame>& game)
    {
        // Question 0 is passed over because the fake turn already has it on display in its past.
        // The other three have difficulties 2, 3 and 1, which together make the 6 points that the
        // turn lacks.
        const Ref<Turn> turn = game->getTurn(GameData::player);
        for (int index = 1; index <= 3; ++index) {
            turn->questionDisplayed(index, ServerDate::get());
            turn->answer(index, ServerDate::get(), game->questions[index]->difficulty, Turn::ANSWER_CORRECT);
        }
        game->end(ServerDate::get());
    }
};

// One row of prices and coins. The coins during the run are the larger of the player's own and the
// price of a difficulty 3 question: 3 coins against a price of 30 become 30, while 40 stay 40. A
// list without a third price raises nothing, so 3 stay 3.
struct SignedInCase {
    const char* prices;
    int coins;
    int coinsDuringRun;
};

class SignedInRun : public TutorialRuns, public testing::WithParamInterface<SignedInCase> { };

// With 3 coins and a price of 30, the record goes to 30 at the start, to 0 after the joker, to 20
// after the reward and back to 3 at the end.
TEST_P(SignedInRun, CanPayTheJokerAndEndsWithTheCoinsItBeganWith)
{
    local.configure("JOSTLE_QUESTION_PRICES_COINS", GetParam().prices);
    launchSignedIn(GetParam().coins);
    const Ref<Player> player = GameData::player;
    int coinEvents = 0;
    // Registered before the run starts, so that raising the coins, spending, earning and restoring
    // would all be counted if one of them announced itself.
    App::addEventListener(AppEvent::COINS_CHANGED, [&coinEvents](const auto&) { ++coinEvents; });

    startAndWait();
    EXPECT_FALSE(Tutorial::isAnonymous);
    // The run borrows the signed-in player's own record instead of a copy, which is why the end
    // has to undo its changes.
    EXPECT_EQ(GameData::player, player);
    EXPECT_EQ(player->coins, GetParam().coinsDuringRun);
    Tutorial::spendCoins(GameData::getJostleQuestionPrice(3));
    Tutorial::earnCoins(20);
    EXPECT_EQ(player->coins, GetParam().coinsDuringRun - GameData::getJostleQuestionPrice(3) + 20);

    Tutorial::end(*App::instance().activeScreen());
    // Checked before waiting for the home screen, whose loads would replace the record and hide
    // coins that were not restored.
    EXPECT_EQ(player->coins, GetParam().coins);
    EXPECT_EQ(coinEvents, 0);
    pilot.until(Screens::HOME_SCREEN);
}

INSTANTIATE_TEST_SUITE_P(Prices, SignedInRun,
                         testing::Values(SignedInCase{"[5, 10, 30]", 3, 30}, SignedInCase{"[5, 10, 30]", 40, 40},
                                         SignedInCase{"[5, 10]", 3, 3}));

TEST_F(TutorialRuns, AnAnonymousRunPlaysWithAMadeUpPlayerAndForgetsIt)
{
    local.configure("JOSTLE_QUESTION_PRICES_COINS", "[5, 10, 500]");
    launchAsIs();
    pilot.until(Screens::TUTORIAL_HEADS_UP_SCREEN);
    ASSERT_TRUE(GameData::player);
    // A reference into the record that the run owns. It must not be read after the end below,
    // which clears GameData::player.
    const Player& player = *GameData::player;
    EXPECT_TRUE(Tutorial::isAnonymous);
    EXPECT_EQ(player.id, "TutorialPlayer");
    EXPECT_EQ(player.uniqueUsername, "Moi");
    EXPECT_EQ(player.coins, 100);
    EXPECT_EQ(GameData::getAvailableTickets(), 5);
    // The expected -400 further down is the made-up player's 100 coins less the configured price
    // of 500.
    EXPECT_FALSE(player.isPremium);
    // No floor: the joker may cost more than the made-up player holds.
    Tutorial::spendCoins(GameData::getJostleQuestionPrice(3));
    EXPECT_EQ(player.coins, -400);

    Tutorial::end(*App::instance().activeScreen());
    EXPECT_FALSE(GameData::player);
    EXPECT_TRUE(Tutorial::anonymousTutorialFinished);
    pilot.until(Screens::WELCOME_SCREEN);
    EXPECT_TRUE(Tutorial::anonymousTutorialFinished) << "until somebody reaches the home screen";
}

TEST_F(TutorialRuns, ADefaultAvatarIsDressedForTheRunOnlyAndACustomOneIsLeftAlone)
{
    launchSignedIn();
    // Not const, because the record is fetched again below once the home screen has loaded a new
    // one.
    Ref<Player> player = GameData::player;
    ASSERT_TRUE(player->hasDefaultAvatar());
    startAndWait();
    EXPECT_FALSE(player->hasDefaultAvatar());
    endAndWait(Screens::HOME_SCREEN);
    EXPECT_TRUE(player->hasDefaultAvatar());

    // The server keeps the player's own look, which every record that it sends carries.
    const AvatarLook custom{.hair = 2, .eyes = 1};
    AvatarPicture::setAvatar(GameData::requirePlayer(), custom);
    player = GameData::player;
    startAndWait();
    EXPECT_EQ(player->avatar, custom);
    // Ends without waiting for the home screen, so that the next check reads the record that the
    // run used and not a reloaded one.
    Tutorial::end(*App::instance().activeScreen());
    EXPECT_EQ(player->avatar, custom);
}

class AnyTarget : public TutorialRuns, public testing::WithParamInterface<int> { };

// The fake turn starts 6 points short of the target, whatever that is: for 25 it stands at 19, and
// 2, 3 and 1 bring it to 25.
TEST_P(AnyTarget, TheFakeHeadsUpIsWonExactlyThere)
{
    const int target = GetParam();
    local.configure("TURN_SCORE_TO_REACH", QString::number(target));
    launchSignedIn();
    startAndWait();
    const Date before = ServerDate::get();
    const Ref<HeadsUpGame> game = Tutorial::getFakeHeadsUp();
    const Ref<Turn> mine = game->getTurn(GameData::player);
    EXPECT_EQ(mine->score, target - 6);
    // An exact comparison, which relies on the clock standing still between reading the date and
    // building the game.
    EXPECT_EQ(mine->questionTimes.front(), before - 500ms);
    const Ref<Player> opponent = game->getOpponent(GameData::player);
    EXPECT_EQ(opponent->id, "TutorialHeadsUpOpponent");

    playScript(game);
    EXPECT_EQ(mine->score, target) << target;
    EXPECT_TRUE(mine->isFinished());
    EXPECT_TRUE(game->isFinished());
    EXPECT_TRUE(game->winner->equivalent(GameData::player));
    EXPECT_TRUE(game->loser->equivalent(opponent));
    EXPECT_EQ(game->getTurn(opponent)->score, 2);
    EXPECT_EQ(game->getEarnedCoins(GameData::player), Config::getInt("HEADSUP_COINS_FOR_WINNER"));
}

// 6 is the lowest target that the script fits, with the turn starting at 0; 25 starts it at 19.
INSTANTIATE_TEST_SUITE_P(Targets, AnyTarget, testing::Values(6, 25));

TEST_F(TutorialRuns, TheQuestionsCarryTheirPicturesInTheBackendsForm)
{
    launchSignedIn();
    startAndWait();
    const Ref<HeadsUpGame> game = Tutorial::getFakeHeadsUp();
    // An assertion that stops the test, because the loop below indexes up to question 3.
    ASSERT_EQ(game->questions.size(), 4U);
    EXPECT_TRUE(game->questions[0]->picLow.isEmpty());
    std::vector<int> difficulties;
    for (int index = 1; index <= 3; ++index) {
        const Question& question = *game->questions[index];
        difficulties.push_back(question.difficulty);
        EXPECT_EQ(question.answer1, getLS(QString("TUTO_QUESTION_%1_ANSWER_1").arg(index)));
        // The same picture comes in three sizes, each twice the side of the one before, as Base64
        // text that has to decode to a square of exactly that side.
        for (const auto& [picture, side] :
             {std::pair{question.picLow, 72}, std::pair{question.picMed, 144}, std::pair{question.picHigh, 288}}) {
            const QByteArray bytes = QByteArray::fromBase64(picture.toLatin1());
            EXPECT_TRUE(bytes.startsWith("\xFF\xD8")) << "a JPEG file";
            const auto decoded = vec::decodePicture(bytes);
            ASSERT_TRUE(decoded);
            EXPECT_EQ(decoded->size(), QSize(side, side));
        }
    }
    // The order matters to the script: the joker is used on the second question, so it is the
    // price for difficulty 3 that a run must be able to pay.
    EXPECT_EQ(difficulties, (std::vector{2, 3, 1}));
}

TEST_F(TutorialRuns, EachFakeGameIsNewAndTheChallengeRenamesTheSameOpponent)
{
    launchSignedIn();
    startAndWait();
    const Ref<HeadsUpGame> first = Tutorial::getFakeHeadsUp();
    const Ref<HeadsUpGame> second = Tutorial::getFakeHeadsUp();
    EXPECT_NE(first, second);
    // The turns must be new as well, or answers given in one fake game would show up in the next.
    EXPECT_NE(first->turns[1], second->turns[1]);
    const Ref<Player> opponent = second->players[0];
    const AvatarLook look = opponent->avatar;

    // Building the challenge rewrites the shared opponent in place, so the pointer taken from the
    // heads-up now reads the new id and name, while the look stays.
    const Ref<ChallengeGame> challenge = Tutorial::getFakeChallenge();
    EXPECT_EQ(challenge->players[0], opponent);
    EXPECT_EQ(opponent->id, "TutorialChallengeOpponent");
    EXPECT_EQ(opponent->uniqueUsername, getLS("TUTO_OPPONENT_NAME"));
    EXPECT_EQ(opponent->avatar, look);
    EXPECT_EQ(challenge->stake, 10);
    EXPECT_EQ(challenge->theme->category->color, "0xed1e79");
    // Nobody has taken the second turn yet, whereas the opponent's turn already has its score of
    // 2.
    EXPECT_FALSE(challenge->turns[1]->player);
    EXPECT_EQ(challenge->turns[0]->score, 2);
}

} // namespace

} // namespace brivio
