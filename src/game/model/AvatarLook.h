#pragma once

namespace brivio {

/// The five numbers that choose an avatar's parts, in the order in which every avatar operation takes them. All zero
/// is the default avatar; any value can be drawn, each being brought within its table only when drawn. Records carry
/// the five numbers as fields of their own (see their field tables).
struct AvatarLook {
    int hair = 0;
    int face = 0;
    int mouth = 0;
    int eyes = 0;
    int accessory = 0;

    [[nodiscard]] bool isDefault() const { return *this == AvatarLook{}; }

    bool operator==(const AvatarLook&) const = default;
};

} // namespace brivio
