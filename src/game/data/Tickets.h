#pragma once

#include "game/model/TicketsRegen.h"

namespace brivio {

/// The current player's tickets as time passes. It announces the end of every cycle with TICKETS_CHANGED.
class Tickets {
public:
    static void init();
    /// Takes up GameData's current player, whose record may have been replaced or changed.
    static void updatePlayer();
    static void stopRegen();

    [[nodiscard]] static int getAvailableTickets();
    [[nodiscard]] static bool hasEnoughTickets(int count) { return getAvailableTickets() >= count; }
    [[nodiscard]] static int getMaxRegenTickets();
    // These two give nothing when no regeneration runs or the cap is reached.
    [[nodiscard]] static OptionalDate getNextRegenCycleEnd();
    [[nodiscard]] static OptionalDate getDateForMaxRegen();

private:
    friend class GameData;

    static void addTickets(int count);
    static void consumeTickets(int count);
};

} // namespace brivio
