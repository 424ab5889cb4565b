/*
 * Answers from Config and Cache whether ticket requests are active and the first launch is still
 * under way.
 */
#include "game/social/ticketrequest/TicketRequestManager.h"

#include "game/backend/Config.h"
#include "game/cache/Cache.h"

namespace brivio {

bool TicketRequestManager::isActive()
{
    return Config::getBoolean("ACTIVATE_SOCIAL_TICKET");
}

bool TicketRequestManager::isFirstAppLaunch()
{
    // The cached flag means done, hence the negation.
    return !Cache::firstAppLaunchForTicketRequest.get();
}

void TicketRequestManager::firstAppLaunched()
{
    Cache::firstAppLaunchForTicketRequest.put(true);
    canSendTicket = false;
}

} // namespace brivio
