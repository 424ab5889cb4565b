#pragma once

namespace brivio {

/// What the screens and flows do on the events that the stores, requests and facades raise, which know no screen, and
/// the alerts, waits and moves that they put in place for them.
struct StoreReactions {
    /// Once per process.
    static void connect();
};

} // namespace brivio
