#include "game/roamly/RoamlyManager.h"
#include "game/social/FBPeriodicRequestsHandler.h"
#include "game/social/ShareFirstGamePopup.h"
#include "game/social/ticketrequest/TicketRequestManager.h"

namespace brivio {

// Temporary bodies of the classes that are declared but not built yet. Whoever builds a class deletes its group and
// its include; the last one deletes this file.

// TicketRequestManager

void TicketRequestManager::init(Callback, FailureCallback) { }

QStringList TicketRequestManager::getPlayersIdsOfAskingUsers()
{
    return {};
}

QStringList TicketRequestManager::getPlayersIdsOfSendingUsers()
{
    return {};
}

void TicketRequestManager::askForTicket(Callback) { }

void TicketRequestManager::sendTicket(Callback) { }

void TicketRequestManager::reconnectWithFacebook(Callback) { }

// FBPeriodicRequestsHandler

void FBPeriodicRequestsHandler::init() { }

// ShareFirstGamePopup

void ShareFirstGamePopup::init() { }

// RoamlyManager

void RoamlyManager::init() { }

bool RoamlyManager::isAcquaintance(const Ref<Player>&)
{
    return false;
}

void RoamlyManager::openUserProfile(const Ref<Player>&) { }

} // namespace brivio
