/*
 * Picks a test group by walking the configured weights until their running sum reaches the draw.
 */
#include "game/model/PrePlayerTest.h"

namespace brivio {

std::size_t drawGroupIndex(const QString& splitsKey, std::size_t groupCount, double draw, const RuleContext& context)
{
    const auto weights = context.getNumbers(splitsKey);
    if (weights.size() != groupCount)
        throw Error("Invalid config value for config " + splitsKey);
    double sum = 0;
    // Weights 0.5, 0.3, 0.2 with a draw of 0.6 give sums 0.5, then 0.8, so index 1.
    for (std::size_t index = 0; index < groupCount; ++index) {
        sum += weights[index];
        if (draw <= sum)
            return index;
    }
    throw Error("Invalid splits sum for config " + splitsKey);
}

} // namespace brivio
