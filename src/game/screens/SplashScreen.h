#pragma once

namespace brivio {

/// Covers the whole start-up, until the first screen of a flow hides it.
class SplashScreen {
public:
    static void show();
    static void showNoNetwork();
    /// The loading indicator and the tips of the player's cluster, in place of the no-network notice.
    static void showLoading();
    /// Does nothing once the splash is gone.
    static void hide();
    [[nodiscard]] static bool isShown();
};

} // namespace brivio
