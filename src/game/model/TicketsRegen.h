#pragma once

#include "game/model/RuleContext.h"

namespace brivio {

/// A player's stored ticket count. Completed cycles count on top of it, so it can be negative while one regenerates.
struct TicketBalance {
    int tickets = 0;
    OptionalDate regenStartedAt;

    bool operator==(const TicketBalance&) const = default;
};

/// How tickets regenerate: so many per cycle, until a cap.
class TicketsRegen {
public:
    static constexpr auto REGEN_NUMBER = "TICKETS_REGEN_NUMBER";
    static constexpr auto REGEN_DURATIONS = "TICKETS_REGEN_DURATIONS";
    static constexpr auto REGEN_MAX = "TICKETS_REGEN_MAX";
    static constexpr auto REGEN_NUMBER_PREMIUM = "TICKETS_REGEN_NUMBER_PREMIUM";
    static constexpr auto REGEN_DURATIONS_PREMIUM = "TICKETS_REGEN_DURATIONS_PREMIUM";
    static constexpr auto REGEN_MAX_PREMIUM = "TICKETS_REGEN_MAX_PREMIUM";

    /// The durations are seconds; the last one repeats. Throws for values with which the cap would never be reached.
    TicketsRegen(int regenNumber, std::vector<int> regenDurations, int regenMax);
    [[nodiscard]] static TicketsRegen configured(bool usePremiumConfigs, const RuleContext& = gameContext());

    [[nodiscard]] int regenMax() const { return regenMax_; }
    [[nodiscard]] int getAvailableTickets(const TicketBalance&, Date now) const;
    // These three give nothing when no regeneration runs or the cap is reached.
    /// The first cycle end after now.
    [[nodiscard]] OptionalDate getNextRegenCycleEnd(const TicketBalance&, Date now) const;
    /// The end of the first cycle that does not count yet: now itself when a cycle ends at this very moment.
    [[nodiscard]] OptionalDate getUncountedCycleEnd(const TicketBalance&, Date now) const;
    [[nodiscard]] OptionalDate getDateForMaxRegen(const TicketBalance&, Date now) const;

    /// A regeneration that has reached the cap becomes a stored count. Crediting and consuming settle first.
    [[nodiscard]] TicketBalance settle(const TicketBalance&, Date now) const;
    [[nodiscard]] TicketBalance credit(const TicketBalance&, int count, Date now) const;
    [[nodiscard]] TicketBalance consume(const TicketBalance&, int count, Date now) const;

private:
    [[nodiscard]] bool isRegenerating(const TicketBalance&, Date now) const;
    [[nodiscard]] OptionalDate firstCycleEnd(const TicketBalance&, Date now, bool atNow) const;
    [[nodiscard]] std::chrono::seconds cycleDuration(std::size_t cycle) const;

    int regenNumber_;
    std::vector<int> regenDurations_;
    int regenMax_;
};

} // namespace brivio
