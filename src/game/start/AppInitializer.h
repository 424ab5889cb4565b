#pragma once

#include "game/model/BackendError.h"

namespace brivio {

class AppUpdateResult;

/// Starts the game's services in order, and draws the art while the app update is being fetched.
class AppInitializer {
public:
    /// `onAppInitialized` follows once, when both are done; `onAppUpdateError` follows failed fetches with their error,
    /// but never before the theme exists.
    static void init(Callback onAppInitialized, FailureCallback onAppUpdateError);

    /// Not processed yet. It is handed over once, so that it does not stay in memory.
    [[nodiscard]] static Ref<AppUpdateResult> takeAppUpdateResult();
};

} // namespace brivio
