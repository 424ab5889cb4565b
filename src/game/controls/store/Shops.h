#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// Where a player goes who wants, or lacks, coins or tickets.
class Shops {
public:
    static void showCoinsShop(Callback onClose = {});
    /// `onClose` runs when the alert is closed, or else the offer wall that it leads to.
    static void showNotEnoughCoinsAlert(Callback onClose = {}, const QString& message = {});
    static void showTicketsShop(Callback onEnoughTickets = {}, Callback onNotEnoughTickets = {});
};

} // namespace brivio
