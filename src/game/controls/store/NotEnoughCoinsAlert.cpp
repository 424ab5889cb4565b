/*
 * Tells the player that coins are lacking and can lead on to the offer wall. The alert is shown
 * without buttons first, because the button's handler needs the alert that show returns.
 */
#include "game/controls/store/NotEnoughCoinsAlert.h"

#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/assets/Assets.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/store/OfferWall.h"
#include "game/localization/getLS.h"
#include "game/theme/ButtonsTheme.h"

namespace brivio {

void NotEnoughCoinsAlert::show() const
{
    const auto alert = AlertBlue::show(message,
                                       {
                                           .title = getLS("NOT_ENOUGH_COINS_ALERT_TITLE"),
                                           .buttons = {},
                                           .showCloseButton = true,
                                           .onCloseButtonTriggered = onClose,
                                           .icon = SecondaryAssets::getFixed("ShopCoins3Symbol"),
                                           .closeOnFooterButtonTriggered = false,
                                       });
    // Holds its own copy of onClose, since this object may be gone at the press, and a plain
    // pointer to the alert, so that the alert's own button does not keep it alive. The alert is
    // told not to close on a footer button, so the handler hides it before the wall opens and
    // passes onClose on to the wall.
    const auto openOfferWall = [alert = alert.get(), onClose = onClose] {
        alert->hide();
        OfferWall::showCoinsAlertOfferwall(onClose);
    };
    if (withOfferwall)
        alert->updateButtons({{getLS("STD_FREE"), openOfferWall}});
    alert->getFooterButtonGroup().setStyleName(ButtonsTheme::ALERT_INCENTIVE_OFFERWALL_GROUP);
    Analytics::logGlobalEvent(AnalyticsEvent::SAW_OFFERWALL_BUTTON, {{"Type", "Coins alert"}});
}

} // namespace brivio
