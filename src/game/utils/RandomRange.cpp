/*
 * Moves draws from runtime::Random into the asked interval; the integer range spans max - min + 1
 * values.
 */
#include "game/utils/RandomRange.h"

#include "platform/runtime/Random.h"

namespace brivio {

int randRange(int min, int max)
{
    return min + runtime::Random::below(max - min + 1);
}

double randRangeNum(double min, double max)
{
    return min + runtime::Random::real() * (max - min);
}

} // namespace brivio
