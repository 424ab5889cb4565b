/*
 * Plays duels and tournament steps through the client's services and checks that both sides arrive
 * at the same books. A turn is played into the Game object, saved, and then credited locally in
 * coins, rating, tickets and achievement counters. An app update is compared with those figures
 * before the device takes it in. GameData::player is the state that the steps share: switchTo
 * replaces it, and keeps the player who leaves so that the next sign-in can be checked against it.
 * launch has to come first, as it creates both accounts and connects the client to the server.
 */
#include "server/client/DeviceFixture.h"

#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/data/Achievements.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/Challenges.h"
#include "game/data/HeadsUps.h"
#include "game/data/PlayerEloRating.h"
#include "game/data/QuestionsAnswered.h"
#include "game/data/Tournaments.h"
#include "game/service/AppService.h"
#include "game/service/GameService.h"
#include "game/service/TournamentService.h"
#include "game/service/UserService.h"
#include "server/InProcessTransport.h"

namespace brivio {

namespace {

// A counter at zero is skipped, so one side may hold it at 0 and the other not at all.
std::map<QString, double> countedOnDevices(const RefList<PlayerStatCriteriaProgress>& counters)
{
    static const QStringList serverOnly{
        "AVERAGE_TURN_TIME", "CHOOSE_THEME_TO_PLAY", "FINISH_TURNS",      "LOSE_CATEGORY",         "LOSE_CHALLENGES",
        "LOSE_HEADSUP",      "TIMEOUT_TURNS",        "WIN_STREAK_RECORD", "WIN_TOURNAMENT_MEDALS",
    };
    std::map<QString, double> values;
    for (const auto& counter : counters) {
        if (counter->progress > 0 && !serverOnly.contains(counter->criteria))
            values[counter->criteria + ':' + *counter->miscValue] = counter->progress;
    }
    return values;
}

// Unlocks are matched by the achievement's id alone, whatever their order.
std::set<QString> definitionIds(const RefList<PlayerAchievement>& unlocks)
{
    std::set<QString> ids;
    for (const auto& unlock : unlocks)
        ids.insert(unlock->achievement->id);
    return ids;
}

// With 1200 on the device and a `ratingChange` of 12, the server has to hold 1212.
void expectSameWallet(const Player& server, const Player& device, int ratingChange)
{
    EXPECT_EQ(server.coins, device.coins);
    EXPECT_EQ(server.tickets, device.tickets);
    EXPECT_EQ(server.ticketsRegenStartedAt, device.ticketsRegenStartedAt);
    EXPECT_EQ(server.eloRating, device.eloRating + ratingChange);
}

void expectSameState(const AppUpdateWithPlayerResult& update, int ratingChange)
{
    expectSameWallet(*update.player, *GameData::player, ratingChange);
    EXPECT_EQ(countedOnDevices(update.playerStatsProgress),
              countedOnDevices(Achievements::playerAchievementsProgress()));
    EXPECT_EQ(definitionIds(update.playerAchievements), definitionIds(Achievements::playerAchievements()));
}

// The earned coins are worked out once because they feed both the sum added and the part that
// counts for achievements.
void creditGame(const Ref<TwoPlayersGame>& game)
{
    game->sawResults(GameData::player);
    const int earned = GameData::getPlayerEarnedCoinsForGame(GameData::player, game);
    GameData::addCoins(earned, game->getEarnedCoinsForAchievement(GameData::player, earned));
}

} // namespace

void DeviceFixture::launch()
{
    // The first newPlayer also starts the server, so local.server is set by the time the transport
    // takes it.
    for (const char* username : {"Ann", "Bob"})
        ids[username] = local.newPlayer(username).id;
    runtime::HttpExchange::setTransport(std::make_shared<server::InProcessTransport>(local.server));
    GameData::loadAppUpdate({}, failTest);
    settle();
}

void DeviceFixture::switchTo(const QString& username, int ratingChange)
{
    if (GameData::player) {
        // Kept before the logout callback clears GameData::player; these are the figures that the
        // next sign-in must match.
        signedOut_[GameData::player->uniqueUsername] = GameData::player;
        UserService::logout([] { GameData::player = nullptr; });
        App::dispatchEventWith(AppEvent::LOGOUT);
    }
    const auto login =
        await<LoginResult>(std::bind_front(UserService::login, username, server::test::Caller::password));
    if (signedOut_.contains(username))
        expectSameWallet(*login->player, *signedOut_[username], ratingChange);
    GameData::login(login->player, login->email, false);
    refreshHome();
}

void DeviceFixture::refreshHome()
{
    // Comes before the fetches below, while the device still holds what it worked out itself.
    expectAgreement();
    HeadsUps::update({}, failTest, true);
    Challenges::updateChallenges({}, failTest, true);
    Challenges::updatePlayerChallenges({}, failTest, true);
    Tournaments::updateTournament({}, failTest, true);
    settle();
}

void DeviceFixture::expectAgreement(int ratingChange)
{
    // Without this flag, an update that never arrived would pass as agreement.
    bool wasCompared = false;
    const auto compare = [&](const Ref<AppUpdateResult>& update) {
        // The comparison precedes processAppUpdate, which could otherwise bring in the very
        // figures to be checked. An update without a player makes the cast throw.
        expectSameState(dynamic_cast<const AppUpdateWithPlayerResult&>(*update), ratingChange);
        GameData::processAppUpdate(update);
        wasCompared = true;
    };
    AppService::getAppUpdate(compare);
    settle();
    EXPECT_TRUE(wasCompared);
}

void DeviceFixture::playTurn(const Ref<Game>& game, Millis pace, const QString& themeId)
{
    GameService::getGameplayData(game, 0, {}, failTest);
    settle();
    const auto turn = game->getTurn(GameData::player);
    // Ends when the right answers complete the turn, or when the waits bring its play time to the
    // limit and it times out.
    for (int position = 0; !turn->isFinished(); ++position) {
        turn->questionDisplayed(position, ServerDate::get());
        wait(pace.count());
        if (turn->getPlayTime(ServerDate::get()) >= Config::getInt(Turn::MAX_TURN_TIME))
            turn->timeOut(ServerDate::get());
        else
            turn->answer(position, ServerDate::get(), game->getQuestionAt(position)->difficulty, Turn::ANSWER_CORRECT);
    }
    game->end(ServerDate::get());
    AchievementsProgress::finishedTurn(turn, themeId);
    // The player whose turn ends the game is counted here; the opponent is counted in seeResults.
    if (game->isFinished())
        AchievementsProgress::finishedGame(game);
}

void DeviceFixture::playDuel(const Ref<TwoPlayersGame>& game, Millis pace)
{
    playTurn(game, pace, game->theme->id);
    const auto turn = game->getTurn(GameData::player);
    GameService::saveTurn(turn, QuestionsAnswered::getQuestionsAnsweredForTheFirstTime(turn));
    if (game->isFinished())
        creditGame(game);
    GameData::applyEloRatingDiff(PlayerEloRating::getEloRatingDiffAfterTwoPlayersGame(game));
    GameData::cacheGame(game);
    const auto headsUp = std::dynamic_pointer_cast<HeadsUpGame>(game);
    // An unfinished heads-up that follows a game nobody gave up is free. The first game of a
    // series costs its opener the fee, and whoever finishes a game pays too.
    if (!headsUp || game->isFinished() || !headsUp->prevGame || headsUp->prevGame->isGivenUp())
        GameData::consumeTickets(game->getFee());
    expectAgreement();
}

void DeviceFixture::seeResults(const Ref<TwoPlayersGame>& game)
{
    // Crediting the same game twice would put the device ahead of the server.
    ASSERT_FALSE(game->hasSeenResults(GameData::player));
    GameService::sawResults(game);
    creditGame(game);
    GameData::cacheGame(game);
    AchievementsProgress::finishedGame(game);
    expectAgreement();
}

void DeviceFixture::playNextStep(Millis pace)
{
    // Read before entering, because the answer replaces the current tournament and with it the
    // next step.
    const int fee = Tournaments::getNextStepFee();
    Ref<TournamentGame> game;
    const auto entered = [&](const Ref<TournamentGame>& answer) {
        GameData::consumeTickets(fee);
        Tournaments::setCurrentTournament(game = answer);
    };
    TournamentService::enterStep(Tournaments::getNextStep(), entered, failTest);
    TournamentService::startedTournament({}, failTest);
    settle();
    ASSERT_TRUE(game);

    playTurn(game, pace, {});
    TournamentService::saveTurn(game->turns[0], {}, {});
    GameData::addCoins(Tournaments::currentWeek()->getGameReward(*game)->coins);
    GameData::applyEloRatingDiff(PlayerEloRating::getEloRatingDiffAfterTournament(game));
    Tournaments::setCurrentTournament(game);
    // The device's own forecast, held against what refreshHome brings from the server.
    const auto next = Tournaments::getNextStep();
    settle();
    refreshHome();
    EXPECT_EQ(Tournaments::getNextStep()->toString(), next->toString());
}

// Records the error without stopping the test, so later steps still run.
void DeviceFixture::failTest(const Ref<BackendError>& error)
{
    ADD_FAILURE() << error->toString().toStdString();
}

} // namespace brivio
