#pragma once

namespace brivio {

/// What the screens and flows do on the events that the stores and requests raise, which know no screen.
struct StoreReactions {
    /// Once per process.
    static void connect();
};

} // namespace brivio
