/*
 * Passes each request for coins or tickets on to its window, telling the two coin windows whether
 * the offer wall can be shown at that moment.
 */
#include "game/controls/store/Shops.h"

#include "game/controls/store/CoinsShop.h"
#include "game/controls/store/NotEnoughCoinsAlert.h"
#include "game/controls/store/OfferWall.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/localization/getLS.h"

namespace brivio {

void Shops::showCoinsShop(Callback onClose)
{
    CoinsShop(std::move(onClose), OfferWall::canBeShown()).showPanel();
}

void Shops::showNotEnoughCoinsAlert(Callback onClose, const vec::Markup& message)
{
    const vec::Markup text = message.isEmpty() ? getLSMarkup("NOT_ENOUGH_COINS_ALERT_DEFAULT") : message;
    NotEnoughCoinsAlert{std::move(onClose), text, OfferWall::canBeShown()}.show();
}

void Shops::showTicketsShop(Callback onEnoughTickets, Callback onNotEnoughTickets)
{
    // With a fee of 0 the window counts every closing as having enough tickets, so
    // `onNotEnoughTickets` is not run.
    TicketsWindow::show(0, std::move(onEnoughTickets), std::move(onNotEnoughTickets));
}

} // namespace brivio
