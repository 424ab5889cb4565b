#pragma once

#include "game/assets/SoundUnit.h"

namespace brivio {

/// Plays the game's sounds, unless the player switched them off, and pauses them in the background.
class SoundManager {
public:
    static constexpr double MAIN_VOLUME = 0.5;

    static void init();

    [[nodiscard]] static bool enabled();
    /// Sounds that are playing go on.
    static void setEnabled(bool enabled);

    /// Null when sounds are off.
    static SoundUnitPtr play(SoundClass sound, double volume = 1, bool loop = false);
    /// The units that have neither ended nor been stopped, in the order in which they started.
    [[nodiscard]] static const std::vector<SoundUnitPtr>& units();
};

} // namespace brivio
