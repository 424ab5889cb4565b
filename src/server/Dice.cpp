/*
 * Draws the server's random numbers from one shared engine. All of them come through draw(), which
 * first repeats what this thread's tape still holds after a replay, then asks the engine and
 * records the new number.
 */
#include "server/Dice.h"

namespace brivio::server {

namespace {

thread_local Dice::Tape* tapeOfThisThread = nullptr;

} // namespace

Dice::Tape::Tape()
{
    tapeOfThisThread = this;
}

Dice::Tape::~Tape()
{
    tapeOfThisThread = nullptr;
}

void Dice::seed(std::uint64_t seed, int launch)
{
    // A seed_seq keeps only 32 bits of each value, so the upper half of the seed goes in
    // separately.
    std::seed_seq sequence{seed, seed >> 32, static_cast<std::uint64_t>(launch)};
    const std::scoped_lock lock(mutex_);
    engine_.seed(sequence);
}

int Dice::between(int lowest, int highest)
{
    Source source{*this};
    // An upper end below the lowest is raised to it: between(0, -1) gives 0.
    return std::uniform_int_distribution(lowest, std::max(lowest, highest))(source);
}

bool Dice::chance(double probability)
{
    Source source{*this};
    return std::bernoulli_distribution(std::clamp(probability, 0.0, 1.0))(source);
}

QString Dice::newId()
{
    return QString::number(static_cast<quint64>(draw()), 16).rightJustified(16, '0');
}

std::uint64_t Dice::draw()
{
    Tape* const tape = tapeOfThisThread;
    if (tape && tape->position_ < tape->draws_.size())
        return tape->draws_[tape->position_++];
    std::uint64_t drawn = 0;
    {
        // Only the engine needs the lock, as the tape belongs to this thread.
        const std::scoped_lock lock(mutex_);
        drawn = engine_();
    }
    if (tape) {
        tape->draws_.push_back(drawn);
        // Stays at the end of the tape, so the next draw is a new one until replay() is called.
        ++tape->position_;
    }
    return drawn;
}

} // namespace brivio::server
