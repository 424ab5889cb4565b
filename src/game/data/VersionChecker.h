#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// Remembers which version ran last, and holds back one that the server no longer accepts.
class VersionChecker {
public:
    static void init();
    /// Stays true for the whole of the first launch.
    [[nodiscard]] static bool isFirstLaunch();
    /// Tells whether another version's entries were cleared.
    static bool clearCacheOnNewVersion();
    /// Whether this launch has cleared another version's entries.
    [[nodiscard]] static bool hasClearedCacheOnNewVersion();
    /// A version that is too old gets a prompt that never goes away.
    static void checkVersion(const Callback& onSuccess = {}, const Callback& onFailure = {});
};

} // namespace brivio
