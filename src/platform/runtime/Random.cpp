/*
 * Draws from one static engine, which seeds itself at first use until seed() restarts its
 * sequence; below() draws nothing when count is 0 or less.
 */
#include "platform/runtime/Random.h"

namespace runtime {

void Random::seed(std::uint64_t seed)
{
    engine().seed(seed);
}

double Random::real()
{
    return std::uniform_real_distribution<double>()(engine());
}

int Random::below(int count)
{
    return count > 0 ? std::uniform_int_distribution<int>(0, count - 1)(engine()) : 0;
}

std::mt19937_64& Random::engine()
{
    static std::mt19937_64 engine{std::random_device()()};
    return engine;
}

} // namespace runtime
