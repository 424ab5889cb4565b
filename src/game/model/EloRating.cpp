/*
 * Works out how many rating points one player gains or loses by the Elo formula. The two methods
 * for whole games decide whether the game counts and who the opponents are, then pass each pairing
 * to diffAfter, which multiplies the gap between actual and expected score by a K factor. That
 * factor depends on the standing given at construction, so an instance rates one player at one
 * moment.
 */
#include "game/model/EloRating.h"

#include "game/model/HeadsUpGame.h"
#include "game/model/TournamentGame.h"

namespace brivio {

const EloGameResultType EloGameResultType::WIN{1};
const EloGameResultType EloGameResultType::LOSS{0};
const EloGameResultType EloGameResultType::DRAW{0.5};

namespace {

QString kFactorsKey(EloMode mode)
{
    switch (mode) {
    case EloMode::Tournament: return "ELO_K_FACTORS_TOURNAMENT";
    case EloMode::Challenge: return "ELO_K_FACTORS_CHALLENGE";
    case EloMode::HeadsUp: break;
    }
    return "ELO_K_FACTORS_HEADSUP";
}

} // namespace

EloRating::EloRating(EloStanding standing, const RuleContext& context)
    : standing_(standing)
    , context_(context)
{
}

int EloRating::diffAfter(EloGameResultType result, int opponentRating, EloMode mode) const
{
    const double gap = static_cast<double>(opponentRating) - standing_.eloRating;
    // Against a rating 400 points higher the expected score is 1/11, about 0.09. With a factor of
    // 20, a win then gives 18 and a loss -2.
    const double expected = 1 / (1 + std::pow(10, gap / 400));
    // Halves go up, also below zero.
    return toInt(std::floor(kFactor(mode) * (result.score - expected) + 0.5));
}

int EloRating::diffAfterTwoPlayersGame(const TwoPlayersGame& game, const Ref<Player>& player) const
{
    const auto* headsUp = dynamic_cast<const HeadsUpGame*>(&game);
    const auto opponent = game.getOpponent(player);
    // Giving up also sets finishedAt, so it needs its own test here.
    if (!game.isFinished() || !opponent || (headsUp && headsUp->isGivenUp()))
        return 0;

    const auto mode = headsUp ? EloMode::HeadsUp : EloMode::Challenge;
    if (game.isDraw)
        return diffAfter(EloGameResultType::DRAW, opponent->eloRating, mode);

    const auto result = player->equivalent(game.winner) ? EloGameResultType::WIN : EloGameResultType::LOSS;
    // This depends on the game and not on the player asked about, so the winner's gain doubles
    // along with the loser's loss.
    const bool lostOnOwnTheme = headsUp && game.players.front()->equivalent(game.loser);
    return diffAfter(result, opponent->eloRating, mode)
        * (lostOnOwnTheme ? HEADSUP_ELO_MULTIPLIER_WHEN_LOSER_IS_FIRST_PLAYER : 1);
}

int EloRating::diffAfterTournament(const TournamentGame& game) const
{
    if (!game.isFinished())
        return 0;
    // Each opponent is a pairing of its own, rounded before it is added.
    int diff = 0;
    for (const auto& better : game.getBetterPlayers(context_))
        diff += diffAfter(EloGameResultType::LOSS, better->eloRating, EloMode::Tournament);
    for (const auto& worse : game.getWorsePlayers(context_))
        diff += diffAfter(EloGameResultType::WIN, worse->eloRating, EloMode::Tournament);
    return diff;
}

int EloRating::kFactor(EloMode mode) const
{
    const auto factors = context_.getInts(kFactorsKey(mode));
    if (factors.size() < 3)
        throw Error("Invalid config value for config " + kFactorsKey(mode));
    // The best rating ever reached counts, so a player who drops below the threshold keeps
    // factors[0].
    if (standing_.eloMaxRating >= K_FACTOR_SECOND_THRESHOLD_MAX_RATING)
        return factors[0];
    return standing_.turnsPlayed >= K_FACTOR_FIRST_THRESHOLD_MAX_TURNS_PLAYED ? factors[1] : factors[2];
}

} // namespace brivio
