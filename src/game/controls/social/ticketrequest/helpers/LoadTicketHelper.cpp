/*
 * Fetches the player's pending app requests from Facebook and sorts the ticket ones by action:
 * asks and gifts go into their caches, thanks are just removed. Filing is finished before
 * onSuccess is called, so callers can read the caches there; the deletions at Facebook may still
 * be under way.
 */
#include "game/cache/Cache.h"
#include "game/controls/social/ticketrequest/helpers/TicketRequestHelpers.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/model/Player.h"
#include "game/social/Facebook.h"
#include "game/social/Social.h"
#include "platform/amf/Json.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"LoadTicketHelper"};

/// The ticket requests of one action from playing friends, in answer order. The others stay at Facebook.
AppRequests takeRequests(const amf::Array& inbox, const QString& action)
{
    AppRequests taken;
    for (const amf::Value& request : inbox) {
        if (!TicketRequestHelper::isTicketRequest(request, action))
            continue;
        // Depends on the friends list being loaded, which is why TicketRequestManager::init()
        // refreshes the friends before it loads the requests.
        if (!Friends::getPlayingFbFriendWithFbId(TicketRequestHelper::senderFbId(request))) {
            logger.warn("Skipping the {0} request {1} of {2}, who is no playing friend.", action,
                        TicketRequestHelper::requestId(request), TicketRequestHelper::senderFbId(request));
            continue;
        }
        taken.push_back(amf::entriesOf(request));
    }
    return taken;
}

// Request ids identify duplicates, so one friend may have several requests in a cache.
bool holds(const AppRequests& requests, const QString& id)
{
    return std::ranges::any_of(requests,
                               [&](const amf::Map& request) { return TicketRequestHelper::requestId(request) == id; });
}

/// Appends the new requests while the list is shorter than `cap`, and stops once it is not.
void store(AppRequestsEntry& entry, const AppRequests& taken, std::optional<int> cap = {})
{
    AppRequests cached = entry.get();
    for (const amf::Map& request : taken) {
        // The cap counts what was cached before: with a cap of 5 and 4 cached, one new request is
        // added. A zero or negative cap adds none. Duplicates are passed over and take no room.
        if (cap && std::ssize(cached) >= *cap)
            break;
        if (!holds(cached, TicketRequestHelper::requestId(request)))
            cached.push_back(request);
    }
    entry.put(cached);
}

// A failed deletion is logged and not retried. The request then comes with the next load again,
// where store() skips it if it is still cached.
void deleteAtFacebook(const AppRequests& requests)
{
    for (const amf::Map& request : requests) {
        const QString id = TicketRequestHelper::requestId(request);
        // The id becomes part of the path, so characters with a meaning there must be encoded.
        Facebook::graphQuery({'/' + runtime::percentEncoded(id), GraphMethod::DELETE}, {},
                             [id](const Ref<BackendError>&) { logger.info("The request {0} stays at Facebook.", id); });
    }
}

void fileInbox(const amf::Value& answer)
{
    const amf::Array inbox = amf::itemsOf(answer["data"]);
    const AppRequests asks = takeRequests(inbox, TicketRequestHelper::DATA_ACTIONTYPE_ASKFOR);
    // Stored before the deletion is asked for, so that a request is in the cache before Facebook
    // can lose it.
    store(Cache::fbAskForTicketAppRequests, asks);
    deleteAtFacebook(asks);

    const AppRequests gifts = takeRequests(inbox, TicketRequestHelper::DATA_ACTIONTYPE_SEND);
    store(Cache::fbReceiveTicketAppRequests, gifts, ConfirmTicketHelper::getConfirmableTicketsNumber());
    deleteAtFacebook(gifts);

    // Thanks need no reaction from the player, so they are not cached.
    deleteAtFacebook(takeRequests(inbox, TicketRequestHelper::DATA_ACTIONTYPE_CONFIRM));
}

} // namespace

void LoadTicketHelper::loadTicketRequests(Callback onSuccess, Callback onFailure) const
{
    if (!Social::hasFacebookSession() || !GameData::isSignedIn())
        return callIfSet(onFailure);
    // Copied now, because the signed-in player may change before the answer arrives.
    const QString playerId = GameData::player->id;
    const auto onAnswer = [=](const amf::Value& answer) {
        // The requests are this player's: another one, or none, must neither keep them nor delete them.
        if (!GameData::isSignedIn() || GameData::player->id != playerId) {
            logger.info("Dropping the requests of a player who has left.");
            return callIfSet(onFailure);
        }
        fileInbox(answer);
        callIfSet(onSuccess);
    };
    Facebook::graphQuery({"/me/apprequests"}, onAnswer,
                         [onFailure](const Ref<BackendError>&) { callIfSet(onFailure); });
}

} // namespace brivio
