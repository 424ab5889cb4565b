#pragma once

namespace brivio {

/// The application: prepares the process, shows the splash and starts the game on the stage.
class Brivio {
public:
    /// Once, when the runtime has its device, its storage and its network.
    static void launch();
};

} // namespace brivio
