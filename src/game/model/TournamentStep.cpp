/*
 * Compares ladder positions, where the other step may be null, and prints them.
 */
#include "game/model/TournamentStep.h"

namespace brivio {

TournamentStep::TournamentStep(int cup, int championship, int round)
    : cup(cup)
    , championship(championship)
    , round(round)
{
}

bool TournamentStep::isSameStep(const Ref<TournamentStep>& other) const
{
    // The first check also rules out null, so it has to come before other is read.
    return isInSameChampionship(other) && round == other->round;
}

bool TournamentStep::isInSameChampionship(const Ref<TournamentStep>& other) const
{
    return other && cup == other->cup && championship == other->championship;
}

bool TournamentStep::isHigherStepThan(const Ref<TournamentStep>& other) const
{
    // The cup weighs most, then the championship: 1.0.0 is higher than 0.3.2.
    return !other || std::tie(cup, championship, round) > std::tie(other->cup, other->championship, other->round);
}

QString TournamentStep::toString() const
{
    return runtime::format("{0}.{1}.{2}", cup, championship, round);
}

} // namespace brivio
