#pragma once

#include "game/model/Types.h"

namespace brivio {

/// What the analytics learn of a finished turn.
struct TurnReport {
    /// `opponentSearchMethod` counts for a heads-up only, which clears it.
    TurnReport(const Ref<Turn>& turn, QString& opponentSearchMethod);

    /// Of the event.
    amf::Map properties;
    /// To add to the profile.
    amf::Map counters;

private:
    void describeDuel(const Ref<Turn>& turn, const TwoPlayersGame& game);
    void describeTournament(const Turn& turn, const TournamentGame& game);
    void setOutcome(const QString& rank, double seconds);
};

} // namespace brivio
