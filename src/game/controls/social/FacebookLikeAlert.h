#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// Offers coins for liking the game's page: once on the home screen, and once after a share.
class FacebookLikeAlert {
public:
    static constexpr int LIKE_ALERT_TYPE_HOMESCREEN = 0;
    static constexpr int LIKE_ALERT_TYPE_SHARE = 1;

    [[nodiscard]] static bool hasSeenLikeAlert(int kind);
    [[nodiscard]] static bool canShowFBLikeAlertHomescreen();
    [[nodiscard]] static bool canShowFBLikeAlertShare();
    static void showFBLikeAlertHomescreen(Callback onComplete);
    static void showFBLikeAlertShare();
};

} // namespace brivio
