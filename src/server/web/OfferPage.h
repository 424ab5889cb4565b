#pragma once

#include "server/wire/Message.h"

namespace brivio::server {

struct Offer;

/// What the offer wall's page for one offer shows a player.
struct OfferPage {
    enum class Stage { Offered, Credited, AlreadyCredited, Refused };

    const Offer& offer;
    bool isFrench = false;
    bool paysTickets = false;
    int amount = 0;
    Stage stage = Stage::Offered;
    /// What the completion form sends back, as it was given.
    std::vector<std::pair<QString, QString>> formFields;

    [[nodiscard]] Response answer() const;
};

} // namespace brivio::server
