#pragma once

#include "game/model/Types.h"

namespace brivio {

class RoamlyManager {
public:
    static void init();
    static void updateAcquaintances();
    [[nodiscard]] static bool isAcquaintance(const Ref<Player>& player);
    static void openUserProfile(const Ref<Player>& player);
    /// Started, switched on for this platform, and supported by the device.
    [[nodiscard]] static bool roamlyIsUsable();
    /// When a game is started from the overlay, gives the chosen player's id.
    static void openOverlay(std::function<void(const QString&)> onPlayerChosen);
};

} // namespace brivio
