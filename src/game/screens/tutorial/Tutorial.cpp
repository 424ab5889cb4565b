/*
 * Prepares the player for a tutorial run, builds the made-up games it uses, and puts the player's
 * state back afterwards. start() must come first: it sets the player, creates the opponent that
 * both fake games fill in, and records the coins and default avatar that end() relies on. During
 * the run, GameData::player is either the signed-in player's real record or a temporary one, so
 * coins earned and spent change that record until end() restores or drops it.
 */
#include "game/screens/tutorial/Tutorial.h"

#include "game/analytics/Analytics.h"
#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/player/AvatarPicture.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/GameData.h"
#include "game/data/PrePlayerTests.h"
#include "game/data/Tickets.h"
#include "game/localization/getLS.h"
#include "game/screens/managers/TutorialScreenManager.h"

#include <QFile>

namespace brivio {

namespace {

using namespace std::chrono_literals;

/// The date whose millisecond value is 0, where the made-up opponent's turns start.
constexpr Date timeOrigin{};

/// One of the pictures that the game carries for its tutorial questions, as the backend sends pictures.
QString embeddedPicture(int question, int size)
{
    // Question 2 at size 100 would be read from :/tutorial/question2-100.jpg. A picture is needed
    // for each question at each of the three sizes, as a missing one throws.
    QFile file(QString(":/tutorial/question%1-%2.jpg").arg(question).arg(size));
    if (!file.open(QIODevice::ReadOnly))
        throw runtime::Error("The tutorial picture " + file.fileName() + " is missing");
    return QString::fromLatin1(file.readAll().toBase64());
}

Ref<Question> tutorialQuestion(int number, int difficulty)
{
    // Number 2 reads TUTO_QUESTION_2 for the question and TUTO_QUESTION_2_ANSWER_1 to _3 for its
    // answers.
    const QString key = QString("TUTO_QUESTION_%1").arg(number);
    auto question = make<Question>(getLS(key), getLS(key + "_ANSWER_1"), getLS(key + "_ANSWER_2"),
                                   getLS(key + "_ANSWER_3"), difficulty);
    question->picLow = embeddedPicture(number, Question::PICTURE_LOW_SIZE);
    question->picMed = embeddedPicture(number, Question::PICTURE_MED_SIZE);
    question->picHigh = embeddedPicture(number, Question::PICTURE_HIGH_SIZE);
    return question;
}

/// One correct answer worth 2 a second after the start, then the time runs out.
template<class T>
Ref<T> opponentTurn(const QString& id, const Ref<Player>& player)
{
    auto turn = make<T>();
    turn->id = id;
    turn->player = player;
    turn->questionTimes = {timeOrigin};
    turn->answerTimes = {timeOrigin + 1000ms};
    turn->answerTypes = {Turn::ANSWER_CORRECT};
    turn->questionScores = {2};
    turn->score = 2;
    turn->finishedAt = timeOrigin + std::chrono::seconds(Config::getInt(Turn::MAX_TURN_TIME));
    return turn;
}

/// Question 0 is already played, six points short of the end: the three scripted answers are worth 2, 3 and 1.
Ref<HeadsUpTurn> playerTurn(const Ref<Player>& player, const RefList<Question>& questions)
{
    // The difficulties serve as the points still to win, so changing one in getFakeHeadsUp() moves
    // the starting score by as much and the end is still reached exactly.
    int scripted = 0;
    for (const Ref<Question>& question : questions)
        scripted += question->difficulty;
    auto turn = make<HeadsUpTurn>();
    turn->id = "TutorialHeadsUpPlayerTurn";
    turn->player = player;
    // The question is dated half a second back so that its answer falls at the present server
    // time, not in the future.
    const Date first = ServerDate::get() - 500ms;
    turn->questionTimes = {first};
    turn->answerTimes = {first + 500ms};
    turn->answerTypes = {Turn::ANSWER_CORRECT};
    // With a target of 20, the player starts at 20 - 6 = 14 and goes to 16, 19 and 20. The whole
    // starting score is booked on question 0, so that the scores per question add up to the total.
    turn->score = Config::getInt(Turn::SCORE_TO_REACH) - scripted;
    turn->questionScores = {turn->score};
    turn->jokersUsed = {false};
    turn->correctAnswersHighlighted = {false};
    return turn;
}

Ref<Player> champion(const QString& id)
{
    auto player = make<Player>();
    player->id = id;
    AvatarPicture::setRandomAvatarForPlayer(*player);
    return player;
}

} // namespace

void Tutorial::start()
{
    coinsBeforeTutorial = 0;
    if (GameData::isSignedIn())
        prepareSignedInPlayer(*GameData::player);
    else
        prepareAnonymousPlayer();
    // Both preparations can change the player's picture, so the avatars are refreshed after them.
    Avatar::updateAllAvatars();
    opponent = make<Player>();
    Analytics::launchedTutorial();
    ScreenManager::switchTo<TutorialScreenManager>(isAnonymous);
}

void Tutorial::prepareSignedInPlayer(Player& signedIn)
{
    player = GameData::player;
    isAnonymous = false;
    // Saved before the top-up below, because end() puts this amount back: with 2 coins and a price
    // of 5, the player plays with 5 and ends with 2.
    coinsBeforeTutorial = signedIn.coins;
    // Read before a random avatar is set, and remembered so that end() clears the avatar only when
    // the run supplied it.
    hasDefaultAvatar = signedIn.hasDefaultAvatar();
    if (hasDefaultAvatar)
        AvatarPicture::setRandomAvatarForPlayer(signedIn);
    // The scripted joker jostles a question of difficulty 3: the player can always pay for it.
    signedIn.coins = std::max(signedIn.coins, GameData::getJostleQuestionPrice(3));
}

void Tutorial::prepareAnonymousPlayer()
{
    player = make<Player>();
    player->id = "TutorialPlayer";
    player->uniqueUsername = "Moi";
    player->avatarID = 6;
    player->coins = 100;
    player->tickets = 5;
    AvatarPicture::setRandomAvatarForPlayer(*player);
    // No selected groups gives an empty list.
    player->prePlayerTestsGroupsIDs = PrePlayerTests::getSelectedGroupIDs().value_or(QStringList{});
    // The avatar above is made up too; this makes end() clear it.
    hasDefaultAvatar = true;
    GameData::player = player;
    isAnonymous = true;
    Tickets::updatePlayer();
}

std::optional<int> Tutorial::signedInPlayersCoins()
{
    // Empty outside a run as well, since end() clears the player.
    return player && !isAnonymous ? std::optional(coinsBeforeTutorial) : std::nullopt;
}

void Tutorial::end(const ui::Control& from)
{
    // An app update may have replaced the player's record during the run: what shows is the current one.
    const Ref<Player> current = GameData::player && GameData::player->equivalent(player) ? GameData::player : player;
    if (hasDefaultAvatar && current) {
        AvatarPicture::setAvatar(*current, {});
        Avatar::updateAllAvatars();
    }
    if (isAnonymous) {
        anonymousTutorialFinished = true;
        GameData::player = nullptr;
    } else {
        // Overwrites whatever earnCoins() and spendCoins() did: starting from 50, earning 10 and
        // spending 3 still ends at 50.
        current->coins = coinsBeforeTutorial;
        AchievementsProgress::finishTutorial();
    }
    // Cleared before the move, so that signedInPlayersCoins() no longer answers with this run's
    // amount on the next screen.
    player = nullptr;
    Analytics::finishedTutorial();
    ScreenManager::moveFrom(from, ScreenManager::Step::Forward);
}

void Tutorial::earnCoins(int amount)
{
    GameData::requirePlayer().coins += amount;
}

void Tutorial::spendCoins(int amount)
{
    GameData::requirePlayer().coins -= amount;
}

Ref<HeadsUpGame> Tutorial::getFakeHeadsUp()
{
    // The opponent was created by start(); this completes it in place.
    opponent->id = "TutorialHeadsUpOpponent";
    opponent->uniqueUsername = getLS("TUTO_OPPONENT_NAME");
    AvatarPicture::setRandomAvatarForPlayer(*opponent);

    auto game = make<HeadsUpGame>();
    game->theme = make<Theme>(nullptr, "Tutoriel");
    game->theme->id = "TutorialHeadsUpTheme";
    const RefList<Question> scripted{tutorialQuestion(1, 2), tutorialQuestion(2, 3), tutorialQuestion(3, 1)};
    // A blank question holds index 0, the one both turns have already answered, which puts the
    // scripted questions at 1 to 3.
    game->questions = {make<Question>()};
    game->questions.insert(game->questions.end(), scripted.begin(), scripted.end());
    game->players = {opponent, GameData::player};

    auto theirs = opponentTurn<HeadsUpTurn>("TutorialHeadsUpOpponentTurn", opponent);
    auto ours = playerTurn(GameData::player, scripted);
    theirs->game = game;
    ours->game = game;
    game->turns = {theirs, ours};
    game->score = {0, 0};
    return game;
}

Ref<ChallengeGame> Tutorial::getFakeChallenge()
{
    // This is the same object that getFakeHeadsUp() fills in, so the new id also shows in a
    // heads-up game built earlier in the run.
    opponent->id = "TutorialChallengeOpponent";
    opponent->uniqueUsername = getLS("TUTO_OPPONENT_NAME");

    auto game = make<ChallengeGame>();
    game->theme = make<Theme>(make<Category>(QString(), "0xed1e79"), getLS("TUTO_CHALLENGE_THEME"));
    game->theme->id = "TutorialChallengeTheme";
    game->players = {opponent, GameData::player};
    auto theirs = opponentTurn<ChallengeTurn>("TutorialChallengeOpponentTurn", opponent);
    // The player's turn has no times, answers or score, unlike the opponent's, which is already
    // finished.
    auto ours = make<ChallengeTurn>();
    ours->id = "TutorialChallengePlayerTurn";
    theirs->game = game;
    ours->game = game;
    game->turns = {theirs, ours};
    game->stake = 10;
    return game;
}

RefList<Player> Tutorial::getFinaleChampions()
{
    // Each call makes a new player with a newly drawn avatar, so a caller that wants the same face
    // twice must keep the list.
    return {champion("TutorialTournamentsFinaleChampion")};
}

RefList<Player> Tutorial::getLevel2Champions()
{
    return {champion("TutorialTournamentsLevel2Champion")};
}

RefList<Player> Tutorial::getLevel1Champions()
{
    return {};
}

QString Tutorial::getLevel1AccessoryLabel()
{
    return getLS("STD_PLAY");
}

} // namespace brivio
