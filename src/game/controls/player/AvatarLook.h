#pragma once

#include "game/model/Types.h"

namespace brivio {

class PlayerProfileResult;

/// The five numbers that choose an avatar's parts. All zero is the default avatar; any value can be drawn.
struct AvatarLook {
    int hair = 0;
    int face = 0;
    int mouth = 0;
    int eyes = 0;
    int accessory = 0;

    [[nodiscard]] static AvatarLook of(const Player& player);
    [[nodiscard]] static AvatarLook of(const PlayerProfileResult& profile);
    [[nodiscard]] static AvatarLook random();

    bool operator==(const AvatarLook&) const = default;
};

} // namespace brivio
