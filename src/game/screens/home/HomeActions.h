#pragma once

#include "game/model/BackendError.h"

namespace brivio {

class HomeScreenManager;

/// Runs the action at once, or when the tickets window closes with enough tickets for the fee.
void withTickets(int fee, const Callback& action);

/// Does nothing when another flow has taken over in the meantime.
void inHomeFlow(const std::function<void(HomeScreenManager&)>& action);

/// What pulling any tab does besides refreshing it.
void loadReceivedTickets();

} // namespace brivio
