#pragma once

namespace brivio {

/// Tells the player, once in a launch, that the device refused to store what the game keeps on it: until there is
/// room again, what was played since may be missing at the next launch.
class FullDeviceNotice {
public:
    /// Listens to the device's writes; before the first store is written.
    static void init();
};

} // namespace brivio
