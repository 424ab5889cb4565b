#pragma once

#include "game/model/BackendError.h"

namespace brivio {

class TicketsWindow {
public:
    static void show(int fee, Callback onEnoughTickets = {}, Callback onNotEnoughTickets = {});
};

} // namespace brivio
