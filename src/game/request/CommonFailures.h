#pragma once

#include "game/model/BackendError.h"

namespace brivio {

// What the handler kinds do alike. An error in the flows that take over is reported and does not escape, so that the
// handler still gets to release its request.

constexpr Millis NETWORK_ERROR_RETRY_DELAY{5000};

/// Returns whether the error has started a maintenance.
bool enterMaintenanceOn(const Ref<BackendError>& error);
/// Returns whether somebody was signed in.
bool signOut();
/// The same failure without the server's own words, which are not meant for players.
[[nodiscard]] Ref<BackendError> withoutServerDetails(const Ref<BackendError>& error);

} // namespace brivio
