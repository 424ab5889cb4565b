/*
 * Works out rating changes for finished games by handing the signed-in player's rating, maximum
 * rating and turns played to EloRating. Nothing is applied or stored here.
 */
#include "game/data/PlayerEloRating.h"

#include "game/data/AchievementsProgress.h"
#include "game/data/GameData.h"

namespace brivio {

namespace {

// Built anew for each question, so a difference applied earlier is already counted in the next
// one.
EloRating playerRating()
{
    const Player& player = GameData::requirePlayer();
    const int turnsPlayed = toInt(AchievementsProgress::getPlayerProgress(StatCriteria::PLAY_TURNS));
    return EloRating({player.eloRating, player.eloMaxRating, turnsPlayed});
}

} // namespace

int PlayerEloRating::getEloRatingDiffAfterTwoPlayersGame(const Ref<TwoPlayersGame>& game)
{
    return playerRating().diffAfterTwoPlayersGame(*game, GameData::player);
}

int PlayerEloRating::getEloRatingDiffAfterTournament(const Ref<TournamentGame>& game)
{
    return playerRating().diffAfterTournament(*game);
}

} // namespace brivio
