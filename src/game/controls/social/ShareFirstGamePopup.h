#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// Invites the player to share the game after the very first turn, when that turn opened a random heads-up.
class ShareFirstGamePopup {
public:
    static void init();
    /// True once after a qualifying turn.
    [[nodiscard]] static bool canShowPopUp();
    /// `onComplete` runs after a share or the close button.
    static void show(Callback onComplete);
};

} // namespace brivio
