#pragma once

#include "game/model/BackendError.h"
#include "platform/vector/Markup.h"

namespace brivio {

/// Where a player goes who wants, or lacks, coins or tickets.
class Shops {
public:
    static void showCoinsShop(Callback onClose = {});
    /// `onClose` runs when the alert is closed, or else the offer wall that it leads to.
    static void showNotEnoughCoinsAlert(Callback onClose = {}, const vec::Markup& message = {});
    static void showTicketsShop(Callback onEnoughTickets = {}, Callback onNotEnoughTickets = {});
};

} // namespace brivio
