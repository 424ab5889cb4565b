#include "game/screens/managers/TwoPlayersGameManager.h"

#include "game/data/AchievementsProgress.h"
#include "game/data/GameData.h"
#include "game/model/ChallengeGame.h"
#include "game/service/GameService.h"
#include "game/social/OpenGraph.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"TwoPlayersGameManager"};

void postWin(const Ref<TwoPlayersGame>& game)
{
    if (const auto challenge = std::dynamic_pointer_cast<ChallengeGame>(game))
        OpenGraph::winChallenge(challenge);
    else
        OpenGraph::beat(game->getOpponent(GameData::player));
}

} // namespace

void TwoPlayersGameManager::sawResults(const Ref<TwoPlayersGame>& game)
{
    const Ref<Player> player = GameData::player;
    if (game->hasSeenResults(player))
        return logger.info("Player already saw those results.");
    GameService::sawResults(game);
    game->sawResults(player);
    GameData::cacheGame(game);

    const int earned = GameData::getPlayerEarnedCoinsForGame(player, game);
    GameData::addCoins(earned, game->getEarnedCoinsForAchievement(player, earned), earned);
    AchievementsProgress::finishedGame(game);
    if (player->equivalent(game->winner))
        postWin(game);
}

} // namespace brivio
