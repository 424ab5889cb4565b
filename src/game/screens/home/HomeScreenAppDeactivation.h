#pragma once

#include "game/model/Types.h"

namespace brivio {

/// One absence from the home screen, and what its length calls for on the return.
class HomeScreenAppDeactivation {
public:
    static constexpr auto REACTIVATE_AD_MIN_DELAY_SECONDS = "REACTIVATE_AD_MIN_DELAY_SECONDS";
    static constexpr auto REACTIVATE_APP_UPDATE_MIN_DELAY_SECONDS = "REACTIVATE_APP_UPDATE_MIN_DELAY_SECONDS";
    static constexpr int REACTIVATE_CONFIRM_TICKETS_MIN_DELAY_SECONDS = 300;
    static constexpr int REACTIVATE_CONFIG_VALUE_NEVER = -1;

    explicit HomeScreenAppDeactivation(Date deactivatedAt);

    void reactivateAt(Date date) { deactivationDuration_ = date - deactivatedAt_; }

    [[nodiscard]] bool shouldShowAd() const;
    [[nodiscard]] bool shouldForceAppUpdate() const;
    [[nodiscard]] bool shouldShowConfirmTicketsPopup() const;
    /// This one depends on when the pop-up was last shown, not on the absence.
    [[nodiscard]] static bool shouldShowSendTicketsPopup();

private:
    [[nodiscard]] bool lastedAtLeast(int seconds) const;

    Date deactivatedAt_;
    Millis deactivationDuration_{0};
};

} // namespace brivio
