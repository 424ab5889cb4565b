/*
 * Plays one heads-up game through the client code against a server in the same process, then
 * compares the two accounts. Ann signs up from the device, Bob creates and plays the game through
 * the local server's helper, and the device fetches it, plays it and books the result locally.
 * Once the turn is reported, an update brings the server's view of Ann, which must match what the
 * device worked out on its own.
 */
#include "server/support/LocalServer.h"
#include "game/backend/Backend.h"
#include "game/backend/ServerDate.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/HeadsUps.h"
#include "game/data/PlayerEloRating.h"
#include "game/data/QuestionsAnswered.h"
#include "game/data/Themes.h"
#include "game/localization/LocaleManager.h"
#include "game/localization/getLS.h"
#include "game/service/GameService.h"
#include "game/service/HeadsUpService.h"
#include "game/service/UserService.h"
#include "game/support/GameFixture.h"
#include "server/InProcessTransport.h"

namespace brivio {

namespace {

class AgainstTheServer : public GameFixture {
protected:
    AgainstTheServer()
    {
        if (!local.server)
            local.start();
        // The device talks to the same server object that creates Bob, so both players meet in one
        // set of data. The server must exist by now, hence the start above.
        runtime::HttpExchange::setTransport(std::make_shared<server::InProcessTransport>(local.server));
    }

    static void playToTheEnd(const Ref<Game>& game)
    {
        const auto turn = game->getTurn(GameData::player);
        for (int position = 0; !turn->isFinished(); ++position) {
            turn->questionDisplayed(position, ServerDate::get());
            // Both dates are read from ServerDate, one on each side of this pause, so each answer
            // takes one second.
            wait(1000);
            turn->answer(position, ServerDate::get(), game->getQuestionAt(position)->difficulty, "C");
        }
        game->end(ServerDate::get());
    }

    server::test::LocalServer local;
};

TEST_F(AgainstTheServer, DeviceAndServerAgreeAfterAHeadsUp)
{
    LocaleManager::init([] { Backend::cluster = LocaleManager::cluster(); }, {});
    wait(100);
    GameData::loadAppUpdate({}, onFailure());
    UserService::subscribe(
        "Ann", "pass", {}, [](const auto& player) { GameData::login(player, "", true); }, onFailure());
    wait(100);
    ASSERT_TRUE(GameData::isSignedIn());
    EXPECT_EQ(getLS("STD_OK"), "OK");

    const auto rival = local.newPlayer("Bob");
    const auto theme = findFirst(Themes::themes(), [](const auto& each) { return each->price == 0; });
    rival.play(rival.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {GameData::player->id, theme->id}),
               50);
    HeadsUps::update({}, onFailure(), true);
    wait(100);
    const auto game = HeadsUps::getVisiblePlayableGames().at(0);
    GameService::getGameplayData(game, 1, {}, onFailure());
    wait(100);
    playToTheEnd(game);

    const auto turn = game->getTurn(GameData::player);
    AchievementsProgress::finishedTurn(turn, theme->id);
    AchievementsProgress::finishedGame(game);
    GameData::addCoins(GameData::getPlayerEarnedCoinsForGame(GameData::player, game));
    GameData::applyEloRatingDiff(PlayerEloRating::getEloRatingDiffAfterTwoPlayersGame(game));
    GameData::consumeTickets(game->getFee());
    GameService::saveTurn(turn, QuestionsAnswered::getQuestionsAnsweredForTheFirstTime(turn));
    // Kept because the update puts another player object into GameData. Without this reference the
    // comparisons below would hold the server's values against themselves.
    const auto onDevice = GameData::player;
    // Asked straight after the report with no wait between them, so the balances can only agree if
    // the server applies the turn before it answers this.
    GameData::loadAppUpdate(onSuccess());
    wait(100);

    EXPECT_THAT(outcomes, testing::ElementsAre("success"));
    EXPECT_TRUE(onDevice->equivalent(game->winner));
    EXPECT_NE(GameData::player, onDevice);
    EXPECT_EQ(GameData::player->coins, onDevice->coins);
    EXPECT_EQ(GameData::player->eloRating, onDevice->eloRating);
    EXPECT_EQ(GameData::player->ticketBalance(), onDevice->ticketBalance());
    EXPECT_EQ(AchievementsProgress::getPlayerProgress(StatCriteria::WIN_HEADSUP), 1);
}

} // namespace

} // namespace brivio
