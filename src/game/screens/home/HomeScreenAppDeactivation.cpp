/*
 * Measures one absence and compares its length with configured or fixed limits. The owner builds
 * it on leaving and calls reactivateAt() before asking.
 */
#include "game/screens/home/HomeScreenAppDeactivation.h"

#include "game/backend/Config.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"

namespace brivio {

HomeScreenAppDeactivation::HomeScreenAppDeactivation(Date deactivatedAt)
    : deactivatedAt_(deactivatedAt)
{
}

bool HomeScreenAppDeactivation::lastedAtLeast(int seconds) const
{
    // The value for never needs its own test: it is -1, and even an absence of zero seconds is at
    // least that long. The limit is inclusive, so with 300 an absence of exactly 300 seconds
    // counts.
    return seconds != REACTIVATE_CONFIG_VALUE_NEVER && deactivationDuration_ >= std::chrono::seconds(seconds);
}

bool HomeScreenAppDeactivation::shouldShowAd() const
{
    return lastedAtLeast(Config::getInt(REACTIVATE_AD_MIN_DELAY_SECONDS));
}

bool HomeScreenAppDeactivation::shouldForceAppUpdate() const
{
    return lastedAtLeast(Config::getInt(REACTIVATE_APP_UPDATE_MIN_DELAY_SECONDS));
}

bool HomeScreenAppDeactivation::shouldShowConfirmTicketsPopup() const
{
    return lastedAtLeast(REACTIVATE_CONFIRM_TICKETS_MIN_DELAY_SECONDS);
}

bool HomeScreenAppDeactivation::shouldShowSendTicketsPopup()
{
    return TicketRequestManager::waitedEnoughTimeToDisplaySendTicketsDialog();
}

} // namespace brivio
