/*
 * Works out whose cached gifts the player can still accept, and runs the pop-up in which they are
 * accepted by thanking the senders. Tickets are added when a thanks dialog succeeds; settling
 * comes later, when all are accepted or the pop-up closes. Both ways end in
 * confirmReceiveTicketWithFbIds(), which turns the cached gifts into confirmed records, and those
 * keep the same request ids from being offered again.
 */
#include "game/App.h"
#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/controls/social/ticketrequest/helpers/TicketRequestHelpers.h"
#include "game/controls/social/ticketrequest/popups/FbReceiveTicketPopup.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/event/AppEvent.h"
#include "game/model/FriendData.h"
#include "game/social/Social.h"
#include "platform/amf/Json.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"ConfirmTicketHelper"};

QStringList confirmedRequestIds()
{
    QStringList ids;
    for (const amf::Value record : Cache::fbConfirmTicketAppRequests.get())
        ids << amf::textOf(record["id"]);
    return ids;
}

// Adds one ticket per recipient that the dialog reports: five friends thanked and three reported
// give three tickets. After a cancel or a failure onThanked is not called, so nothing is settled
// and the pop-up is not hidden from here.
void thank(const QStringList& fbIds, ResultCallback<QStringList> onThanked)
{
    const auto onSuccess = [onThanked = std::move(onThanked)](const QStringList& recipients) {
        GameData::addTickets(static_cast<int>(recipients.size()));
        onThanked(recipients);
    };
    TicketRequestHelper::openDialog(TicketRequestHelper::DATA_ACTIONTYPE_CONFIRM, fbIds,
                                    {onSuccess, [] { logger.info("The thanks were cancelled."); },
                                     [](const Ref<BackendError>& error) {
                                         logger.info("The thanks failed: {0}", error ? error->toString() : QString());
                                     }});
}

} // namespace

// Room left below the maximum balance. It can be zero or negative: a maximum of 10 with 12 tickets
// in hand gives -2, which the callers treat as no room.
int ConfirmTicketHelper::getConfirmableTicketsNumber()
{
    return Config::getInt("TICKETS_RECEIVED_BALANCE_MAX") - GameData::getAvailableTickets();
}

// Tells a cache without a value (nullopt) from one with nothing to offer (empty list), though the
// callers in this file treat both alike. Friends are counted, not gifts: with room for 2 and gifts
// from A, A, B and C, the list is A, B.
std::optional<QStringList> ConfirmTicketHelper::getFbIdListToConfirmTicket()
{
    if (!Cache::fbReceiveTicketAppRequests.hasValue())
        return std::nullopt;
    const int receivable = getConfirmableTicketsNumber();
    const QStringList confirmed = confirmedRequestIds();
    QStringList ids;
    for (const amf::Map& gift : Cache::fbReceiveTicketAppRequests.get()) {
        if (ids.size() >= receivable)
            break;
        const QString sender = senderFbId(gift);
        if (!confirmed.contains(requestId(gift)) && !ids.contains(sender))
            ids << sender;
    }
    return ids;
}

bool ConfirmTicketHelper::canConfirmTicketDialogBeShown() const
{
    return Social::hasFacebookSession() && TicketRequestManager::isReadyToDisplayTicketDialog
        && !getFbIdListToConfirmTicket().value_or(QStringList()).isEmpty() && !TicketRequestManager::isFirstAppLaunch()
        && !FbReceiveTicketPopup::isShown();
}

void ConfirmTicketHelper::confirmReceiveTicket(Callback onClose) const
{
    // The scheduler may come to a pop-up of its queue after its gifts are gone: with no friend to show, there is
    // nothing to settle either, and the gifts that are still cached must stay.
    const QStringList ids = getFbIdListToConfirmTicket().value_or(QStringList());
    if (ids.isEmpty())
        return callIfSet(onClose);

    // The accept-all callback needs the pop-up, which does not exist until show() returns, so it
    // gets a shared slot that is filled afterwards. The slot holds a weak pointer, so the callback
    // does not keep the pop-up alive.
    const auto shown = std::make_shared<std::weak_ptr<FbReceiveTicketPopup>>();
    const auto acceptAll = [onClose, shown](const QStringList& notAccepted) {
        thank(notAccepted.mid(0, MAX_FB_FRIEND_IN_APPREQUEST), [onClose, shown](const QStringList& recipients) {
            QStringList settled = recipients;
            // Friends accepted one by one already brought their ticket but are not settled yet, so
            // they join the ones just thanked.
            if (const auto popUp = shown->lock())
                settled << popUp->acceptedFbFriendIds();
            confirmReceiveTicketWithFbIds(settled);
            FbReceiveTicketPopup::hide();
            callIfSet(onClose);
        });
    };
    // Adds the ticket right away but leaves the settling to acceptAll or close.
    const auto acceptOne = [](const QString& fbId, const Callback& onAccepted) {
        thank({fbId}, [onAccepted](const QStringList&) { onAccepted(); });
    };
    const auto close = [onClose](const QStringList& accepted, const QStringList&) {
        confirmReceiveTicketWithFbIds(accepted);
        callIfSet(onClose);
    };
    *shown = FbReceiveTicketPopup::show(ids, acceptAll, acceptOne, close);
}

// `fbIds` decides who is announced and accepted. The records and the clearing below cover all
// cached gifts, whoever sent them, even when `fbIds` is empty.
void ConfirmTicketHelper::confirmReceiveTicketWithFbIds(const QStringList& fbIds)
{
    if (!fbIds.isEmpty())
        App::dispatchEventWith(AppEvent::FRIENDS_INVITED, {fbIds, FriendsInvitedEventType::TICKET_RECEIVED});
    QStringList playerIds;
    for (const QString& fbId : fbIds) {
        if (const Ref<FriendData> sender = Friends::getPlayingFbFriendWithFbId(fbId))
            playerIds << sender->playerId;
    }
    if (!playerIds.isEmpty())
        GameData::acceptTicketsFrom(playerIds);

    // The records are built from the cached gifts, so this must come before the deletion at the
    // end. They also catch a gift that a later load brings back because its deletion at Facebook
    // failed.
    const QStringList confirmed = confirmedRequestIds();
    const Date now = ServerDate::get();
    Cache::fbConfirmTicketAppRequests.edit([&](AppRequests& records) {
        for (const amf::Map& gift : Cache::fbReceiveTicketAppRequests.get()) {
            if (!confirmed.contains(requestId(gift)))
                records.push_back({{"id", requestId(gift)}, {"fbid", senderFbId(gift)}, {"date", now}});
        }
    });
    deleteAllRequestsFromCache(Cache::fbReceiveTicketAppRequests);
}

} // namespace brivio
