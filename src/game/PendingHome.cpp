#include "game/roamly/RoamlyManager.h"
#include "game/social/FBPeriodicRequestsHandler.h"
#include "game/social/ShareFirstGamePopup.h"
#include "game/social/ticketrequest/TicketRequestManager.h"

namespace brivio {

// More temporary bodies: see Pending.cpp.

// TicketRequestManager

bool TicketRequestManager::waitedEnoughTimeToDisplaySendTicketsDialog()
{
    return false;
}

bool TicketRequestManager::canSendTicketDialogBeShown()
{
    return false;
}

bool TicketRequestManager::canConfirmTicketDialogBeShown()
{
    return false;
}

void TicketRequestManager::loadTicketRequestAndDisplayReceivedTicketPopup(Callback) { }

void TicketRequestManager::loadTicketRequestAndDisplaySendTicketPopup(Callback) { }

void TicketRequestManager::loadTicketRequestAndDisplayReceivedOrSendTicketPopup(Callback) { }

void TicketRequestManager::confirmReceiveTicket(Callback) { }

// FBPeriodicRequestsHandler

bool FBPeriodicRequestsHandler::canSendRequestTo(const QString&)
{
    return false;
}

bool FBPeriodicRequestsHandler::canShowPeriodicRequestsAlert()
{
    return false;
}

void FBPeriodicRequestsHandler::showPeriodicRequestsAlert(Callback) { }

// ShareFirstGamePopup

bool ShareFirstGamePopup::canShowPopUp()
{
    return false;
}

void ShareFirstGamePopup::show(Callback) { }

// RoamlyManager

void RoamlyManager::updateAcquaintances() { }

bool RoamlyManager::roamlyIsUsable()
{
    return false;
}

void RoamlyManager::openOverlay(std::function<void(const QString&)>) { }

} // namespace brivio
