#include "server/Dice.h"

namespace brivio::server {

void Dice::seed(std::uint64_t seed, int launch)
{
    std::seed_seq sequence{seed, seed >> 32, static_cast<std::uint64_t>(launch)};
    const std::scoped_lock lock(mutex_);
    engine_.seed(sequence);
}

int Dice::between(int lowest, int highest)
{
    const std::scoped_lock lock(mutex_);
    return std::uniform_int_distribution(lowest, std::max(lowest, highest))(engine_);
}

bool Dice::chance(double probability)
{
    const std::scoped_lock lock(mutex_);
    return std::bernoulli_distribution(std::clamp(probability, 0.0, 1.0))(engine_);
}

QString Dice::newId()
{
    const std::scoped_lock lock(mutex_);
    return QString::number(static_cast<quint64>(engine_()), 16).rightJustified(16, '0');
}

} // namespace brivio::server
