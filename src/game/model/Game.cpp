/*
 * Finds the players, turns and questions of a game. Lookups that need loaded data go through
 * requireFetched or requireTurns first, which throw an error built by misuse that names the game,
 * the operation and its argument. findTurn, getPlayerIndex and getQuestionAt skip these checks and
 * answer a miss with null or -1.
 */
#include "game/model/Game.h"

namespace brivio {

bool Game::isPlaying(const Ref<Player>& player) const
{
    requireFetched("isPlaying", player);
    if (players.empty())
        throw misuse("isPlaying", player, runtime::format("game is malformed (players: {0}) !", joined(players)));
    return player && std::ranges::any_of(players, hasId(player->id));
}

Ref<Turn> Game::getTurn(const Ref<Player>& player) const
{
    requireTurns("getTurn", player);
    if (auto turn = findTurn(player))
        return turn;
    throw misuse("getTurn", player, runtime::format("{0} does not have a turn on {1} !", player, *this));
}

Ref<Turn> Game::findTurn(const Ref<Player>& player) const
{
    return findFirst(turns, [&](const auto& turn) { return turn && player && player->equivalent(turn->player); });
}

int Game::getTurnIndex(const Ref<Turn>& turn) const
{
    requireTurns("getTurnIndex", turn);
    return turn ? indexWhere(turns, hasId(turn->id)) : -1;
}

int Game::getPlayerIndex(const Ref<Player>& player) const
{
    return indexWhere(players, equivalentTo(player));
}

Ref<Question> Game::getQuestionAt(int position) const
{
    // With 5 questions, position 7 shows the one at index 2. The test for an empty list also keeps
    // the modulo from dividing by zero.
    return questions.empty() ? nullptr : itemAt(questions, position % std::ssize(questions));
}

void Game::storePlayersEloRatings(const std::vector<int>& ratings)
{
    // Ratings go to players by index, and a surplus on either side is ignored.
    for (std::size_t index = 0; index < std::min(players.size(), ratings.size()); ++index) {
        if (players[index])
            players[index]->eloRating = ratings[index];
    }
}

bool Game::areAllTurnsFinished() const
{
    return std::ranges::all_of(turns, [](const auto& turn) { return turn && turn->isFinished(); });
}

Error Game::misuse(const char* operation, const Ref<const Entity>& argument, const QString& reason) const
{
    return Error(runtime::format("{0}.{1}({2}) -> {3}", *this, operation, argument, reason));
}

void Game::requireFetched(const char* operation, const Ref<const Entity>& argument) const
{
    if (isKey)
        throw misuse(operation, argument, "game is not fetched !");
}

void Game::requireTurns(const char* operation, const Ref<const Entity>& argument) const
{
    // This comes first because a record with only an id has empty lists too and would otherwise be
    // reported as malformed.
    requireFetched(operation, argument);
    if (players.empty() || turns.empty()) {
        throw misuse(
            operation, argument,
            runtime::format("game is malformed (players: {0}, turns : {1}) !", joined(players), joined(turns)));
    }
}

} // namespace brivio
