#pragma once

#include "game/model/Types.h"

#include <functional>

namespace brivio {

/// The game's use of the nearby-players service: who the player is, picking a nearby opponent, vetting the people that
/// the service proposes, and the player's acquaintances there.
class RoamlyManager {
public:
    /// Once per launch, after the app update. Nothing works in a launch that found the service turned off.
    static void init();
    [[nodiscard]] static bool roamlyIsUsable();
    /// The callback receives the player id of the person picked.
    static void openOverlay(std::function<void(const QString&)> startNewGame);
    static void updateAcquaintances();
    [[nodiscard]] static bool isAcquaintance(const Ref<Player>& player);
    static void openUserProfile(const Ref<Player>& player);
    /// The person last picked, until a game against them has been reported.
    [[nodiscard]] static const QString& currentAcquaintanceId();
};

} // namespace brivio
