#pragma once

#include "game/model/BackendError.h"
#include "game/utils/ExtensionLog.h"

namespace brivio {

/// The second interstitial network, which exists on Android only.
class Ogury {
public:
    static inline ExtensionLog log{.logPrefix = "[Ogury]"};

    [[nodiscard]] static bool isSupported();
    [[nodiscard]] static bool isInitialized();
    static void start();
    /// Neither callback runs before start(), or where it is not supported.
    static void serveAd(Callback onSuccess, Callback onFailure);
};

} // namespace brivio
