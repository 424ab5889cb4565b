/*
 * Records that the player has seen a game's results and posts a win the first time, choosing the
 * post by the kind of game.
 */
#include "game/screens/managers/TwoPlayersGameManager.h"

#include "game/data/GameData.h"
#include "game/model/ChallengeGame.h"
#include "game/social/OpenGraph.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"TwoPlayersGameManager"};

void postWin(const Ref<TwoPlayersGame>& game)
{
    // The cast gives null for a game that is not a challenge, which is then posted as a win over
    // the opponent.
    if (const auto challenge = std::dynamic_pointer_cast<ChallengeGame>(game))
        OpenGraph::winChallenge(challenge);
    else
        OpenGraph::beat(game->getOpponent(GameData::player));
}

} // namespace

void TwoPlayersGameManager::sawResults(const Ref<TwoPlayersGame>& game)
{
    const Ref<Player> player = GameData::player;
    // False means the results were seen before, and returning here keeps a win from being posted
    // twice.
    if (!GameData::sawResults(game))
        return logger.info("Player already saw those results.");
    if (player->equivalent(game->winner))
        postWin(game);
}

} // namespace brivio
