/*
 * Works out a player's tickets without a timer: each query replays the cycles from the stored
 * start of the regeneration up to the given time. Crediting and consuming settle the balance first
 * and return a new one, which the caller has to keep. While a regeneration runs, its start and the
 * stored count stay as they are, and completed cycles are added only when reading.
 */
#include "game/model/TicketsRegen.h"

namespace brivio {

TicketsRegen::TicketsRegen(int regenNumber, std::vector<int> regenDurations, int regenMax)
    : regenNumber_(regenNumber)
    , regenDurations_(std::move(regenDurations))
    , regenMax_(regenMax)
{
    // The loops below end only because each cycle adds tickets and moves time forward. An empty
    // list would also leave cycleDuration without a last entry to repeat.
    if (regenNumber_ <= 0 || regenDurations_.empty() || std::ranges::min(regenDurations_) <= 0)
        throw Error("Tickets need a regeneration number and durations above 0 !");
}

TicketsRegen TicketsRegen::configured(bool usePremiumConfigs, const RuleContext& context)
{
    return {context.getInt(usePremiumConfigs ? REGEN_NUMBER_PREMIUM : REGEN_NUMBER),
            context.getInts(usePremiumConfigs ? REGEN_DURATIONS_PREMIUM : REGEN_DURATIONS),
            context.getInt(usePremiumConfigs ? REGEN_MAX_PREMIUM : REGEN_MAX)};
}

int TicketsRegen::getAvailableTickets(const TicketBalance& balance, Date now) const
{
    int count = balance.tickets;
    if (!balance.regenStartedAt)
        return count;
    Date end = *balance.regenStartedAt;
    // A count above the cap while a regeneration runs (the cap has dropped since it began, as when premium status
    // ends) keeps its tickets until the next cycle ends, which brings it down to the cap. A credit that reaches the cap
    // ends the regeneration, so its tickets are never taken back.
    for (std::size_t cycle = 0;; ++cycle) {
        end += cycleDuration(cycle);
        // A cycle that ends exactly now does not count yet. With 1 ticket per cycle, durations 60
        // and 120 and a cap of 5, a stored 2 reads as 3 just after 60 seconds and as 4 just after
        // 180.
        if (end >= now)
            return count;
        count = std::min(count + regenNumber_, regenMax_);
        if (count == regenMax_)
            return count;
    }
}

OptionalDate TicketsRegen::getNextRegenCycleEnd(const TicketBalance& balance, Date now) const
{
    return firstCycleEnd(balance, now, false);
}

OptionalDate TicketsRegen::getUncountedCycleEnd(const TicketBalance& balance, Date now) const
{
    return firstCycleEnd(balance, now, true);
}

OptionalDate TicketsRegen::firstCycleEnd(const TicketBalance& balance, Date now, bool atNow) const
{
    if (!isRegenerating(balance, now))
        return std::nullopt;
    Date end = *balance.regenStartedAt + cycleDuration(0);
    for (std::size_t cycle = 1; end < now || (end == now && !atNow); ++cycle)
        end += cycleDuration(cycle);
    return end;
}

OptionalDate TicketsRegen::getDateForMaxRegen(const TicketBalance& balance, Date now) const
{
    if (!isRegenerating(balance, now))
        return std::nullopt;
    Date end = *balance.regenStartedAt;
    std::size_t cycle = 0;
    // Starts from the stored count, not the available one, because the end date also starts at the
    // beginning of the regeneration. From 2 tickets to a cap of 5 at 2 per cycle takes two cycles.
    for (int count = balance.tickets; count < regenMax_; count += regenNumber_)
        end += cycleDuration(cycle++);
    return end;
}

TicketBalance TicketsRegen::settle(const TicketBalance& balance, Date now) const
{
    return isRegenerating(balance, now) ? balance : TicketBalance{getAvailableTickets(balance, now)};
}

TicketBalance TicketsRegen::credit(const TicketBalance& balance, int count, Date now) const
{
    auto result = settle(balance, now);
    result.tickets += count;
    if (result.tickets >= regenMax_)
        result.regenStartedAt.reset();
    return result;
}

TicketBalance TicketsRegen::consume(const TicketBalance& balance, int count, Date now) const
{
    auto result = settle(balance, now);
    // Only a drop from the cap starts the clock; a running regeneration keeps its start, so no
    // progress is lost. With 1 stored and 3 regenerated, consuming 2 stores -1, which reads as 2.
    const bool wasFull = result.tickets >= regenMax_;
    result.tickets -= count;
    if (wasFull && result.tickets < regenMax_)
        result.regenStartedAt = now;
    return result;
}

bool TicketsRegen::isRegenerating(const TicketBalance& balance, Date now) const
{
    return balance.regenStartedAt && getAvailableTickets(balance, now) < regenMax_;
}

std::chrono::seconds TicketsRegen::cycleDuration(std::size_t cycle) const
{
    return std::chrono::seconds(regenDurations_[std::min(cycle, regenDurations_.size() - 1)]);
}

} // namespace brivio
