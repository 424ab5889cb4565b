#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// Keeps the signed-in player in the cache, and signs them in again at the next launch.
class AutoConnect {
public:
    static void init();
    [[nodiscard]] static bool hasCredentials();
    /// The failure's error may be null. A social login that fails after the success is reported too, and signs out.
    static void tryToConnect(Callback onSuccess, FailureCallback onFailure);
};

} // namespace brivio
