/*
 * Small helpers for the home tabs: one puts the ticket check before an action, one runs an action
 * only while the home flow is current, and one starts the loading of received tickets with the
 * home screen's completion callback.
 */
#include "game/screens/home/HomeActions.h"

#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/data/GameData.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/managers/HomeScreenManager.h"

namespace brivio {

void withTickets(int fee, const Callback& action)
{
    if (GameData::hasEnoughTickets(fee))
        action();
    else
        TicketsWindow::show(fee, action);
}

void inHomeFlow(const std::function<void(HomeScreenManager&)>& action)
{
    if (auto* home = ScreenManager::currentAs<HomeScreenManager>())
        action(*home);
}

void loadReceivedTickets()
{
    TicketRequestManager::loadTicketRequestAndDisplayReceivedTicketPopup(HomeScreen::onTicketPopupProcessComplete);
}

} // namespace brivio
