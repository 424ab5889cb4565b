#pragma once

namespace brivio {

/// What the screens and flows do for the stores, requests, rules, facades and controls, which know no screen: the
/// reactions that they install (ScreenReactions), and what they do on the events that those layers raise.
struct StoreReactions {
    /// Once per process, when the screens are registered.
    static void connect();
};

} // namespace brivio
