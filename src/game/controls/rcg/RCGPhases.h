#pragma once

namespace brivio {

/// The two parts of a move on the race bar, in seconds: first the progress runs ahead, then the avatar follows.
struct RCGPhases {
    double first = 0;
    double second = 0;

    [[nodiscard]] double total() const { return first + second; }
    [[nodiscard]] bool isInstant() const { return first == 0 && second == 0; }
};

} // namespace brivio
