#pragma once

namespace brivio {

class AppleValidation {
public:
    /// This is an iOS build that the store has not reviewed yet.
    [[nodiscard]] static bool isInValidation();
};

} // namespace brivio
