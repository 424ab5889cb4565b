/*
 * Answers the checks on whether a dialog, alert, pop-up or tutorial may appear with false, so a
 * caller that asks first doesn't get as far as the matching action. The actions have empty bodies
 * and drop their callback.
 */
#include "game/roamly/RoamlyManager.h"
#include "game/screens/game/FindOpponentScreen.h"
#include "game/screens/tutorial/OfferwallTutorial.h"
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

// The one check here that answers true. It opens no dialog by itself, since
// canSendTicketDialogBeShown still says no.
bool TicketRequestManager::hasFriendsToSendTicketsTo()
{
    return true;
}

bool TicketRequestManager::canConfirmTicketDialogBeShown()
{
    return false;
}

// None of these three loads anything or runs its callback, so a flow must not wait for them to
// continue.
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

// OfferwallTutorial

bool OfferwallTutorial::canStartTutorial()
{
    return false;
}

// The callback is not run, which matters to a caller that skips canStartTutorial.
void OfferwallTutorial::start(Callback) { }

// FindOpponentScreen

void FindOpponentScreen::findQuickGameFromHome() { }

// RoamlyManager

void RoamlyManager::updateAcquaintances() { }

} // namespace brivio
