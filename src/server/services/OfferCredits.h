#pragma once

#include "server/wire/Message.h"

namespace brivio::server {

class Context;

/// What the offer wall tells the game's backend when a player has completed one of its offers. The offer wall signs
/// it with the secret that the two share, so that nobody else, the player's own device included, can pay a player.
struct OfferCompletion {
    static constexpr auto COINS = "coins";
    static constexpr auto TICKETS = "tickets";

    /// The offer wall's own name for this completion.
    QString id;
    QString playerId;
    QString offerId;
    /// COINS or TICKETS.
    QString rewardType;
    int amount = 0;

    /// The call that the offer wall makes, as a form.
    [[nodiscard]] Request callback(const QString& secret) const;
    /// Empty when a field is missing or out of range.
    [[nodiscard]] static std::optional<OfferCompletion> read(const Request& request);
    [[nodiscard]] QString signature(const QString& secret) const;
};

/// Pays a completed offer, once per player and offer; a report that comes again is acknowledged and pays nothing.
[[nodiscard]] Response answerOfferCredit(Context& context, const Request& request);

} // namespace brivio::server
