/*
 * Chooses the friends who may be given a ticket, decides whether the send pop-up is due, and runs
 * the batched send flow. Two kinds of cached dates hold it back: one per friend for the last gift,
 * and one for the last time the flow was opened. A successful batch writes the gift dates that
 * fbIdCanReceiveTicket() reads at the next selection.
 */
#include "game/App.h"
#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/controls/social/ticketrequest/helpers/TicketBatches.h"
#include "game/controls/social/ticketrequest/helpers/TicketRequestHelpers.h"
#include "game/controls/social/ticketrequest/popups/FbTicketSelectors.h"
#include "game/data/Friends.h"
#include "game/event/AppEvent.h"
#include "game/model/FriendData.h"
#include "game/social/Social.h"
#include "platform/amf/Json.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"SendTicketHelper"};

/// Whole seconds since then, rounded up.
long long secondsSince(Date then)
{
    // Both callers compare with a strict "greater than". With a delay of 60, exactly 60 seconds is
    // too early, while 60.1 rounds up to 61 and passes.
    const auto elapsed = ServerDate::get() - then;
    return std::chrono::ceil<std::chrono::seconds>(elapsed).count();
}

// Keeps one record per friend by renewing the date of an existing one. fbIdCanReceiveTicket()
// depends on this, as it judges by the first record that matches.
void recordGifts(const QStringList& fbIds)
{
    const Date now = ServerDate::get();
    Cache::fbSendTicketAppRequests.edit([&](AppRequests& records) {
        for (const QString& fbId : fbIds) {
            const auto record = std::ranges::find_if(
                records, [&](const amf::Map& each) { return amf::textOf(amf::Value(each)["fbid"]) == fbId; });
            if (record == records.end())
                records.push_back({{"fbid", fbId}, {"date", now}});
            else
                (*record)["date"] = now;
        }
    });
}

} // namespace

bool SendTicketHelper::fbIdCanReceiveTicket(const QString& fbId)
{
    for (const amf::Value record : Cache::fbSendTicketAppRequests.get()) {
        if (amf::textOf(record["fbid"]) != fbId)
            continue;
        const amf::Value date = record["date"];
        // A record whose date is not of the Date type does not block the friend, just as a missing
        // record does not.
        return date.type() != amf::Value::Type::Date || secondsSince(date.asDate()) > SEND_TICKET_TO_FB_FRIEND_DELAY;
    }
    return true;
}

// Friends who asked for a ticket come first, then playing friends, then invitable ones; a friend
// in several sources keeps the first place. With `firstOnly` the search ends at the first eligible
// friend.
QStringList SendTicketHelper::getFbIdListToSendTicket(bool firstOnly)
{
    QStringList ids;
    // The result tells whether the search can stop, not whether this id was taken. Without
    // `firstOnly` it is false throughout.
    const auto consider = [&](const QString& id) {
        if (!id.isEmpty() && !ids.contains(id) && fbIdCanReceiveTicket(id))
            ids << id;
        return firstOnly && !ids.isEmpty();
    };
    for (const amf::Map& request : Cache::fbAskForTicketAppRequests.get()) {
        if (consider(senderFbId(request)))
            return ids;
    }
    for (const Ref<FriendData>& playing : Friends::playingFbFriends()) {
        if (consider(playing->fbId.value_or("")))
            return ids;
    }
    for (const amf::Value invitable : Friends::fbInvitableFriends()) {
        if (consider(amf::textOf(invitable["id"])))
            return ids;
    }
    return ids;
}

bool SendTicketHelper::hasFriendsToSendTicketsTo()
{
    return !getFbIdListToSendTicket(true).isEmpty();
}

// Not a pure query: when no date is cached yet, it stores a default one and measures from that.
bool SendTicketHelper::waitedEnoughTimeToDisplaySendTicketsDialog()
{
    OptionalDate last = Cache::fbLastSendTicketDialogDisplayDate.get();
    if (!last) {
        last = Date();
        Cache::fbLastSendTicketDialogDisplayDate.put(last);
    }
    return secondsSince(*last) > Config::getInt("SEND_TICKET_POPUP_DELAY_BEFORE_SHOW_AGAIN");
}

// The order matters for the last check, which may write to the cache: it is reached when all the
// others hold.
bool SendTicketHelper::canSendTicketDialogBeShown() const
{
    return Social::hasFacebookSession() && TicketRequestManager::isReadyToDisplayTicketDialog
        && TicketRequestManager::canSendTicket && !TicketRequestManager::isFirstAppLaunch()
        && !FbSendTicketPopup::isShown() && hasFriendsToSendTicketsTo() && waitedEnoughTimeToDisplaySendTicketsDialog();
}

void SendTicketHelper::sendTicket(Callback onClose) const
{
    const QStringList ids = getFbIdListToSendTicket();
    if (ids.isEmpty())
        return callIfSet(onClose);
    // Set before the selector appears, so the wait starts again even if the player closes it
    // without sending. With nobody to send to, the date stays as it was.
    Cache::fbLastSendTicketDialogDisplayDate.put(ServerDate::get());

    const auto batches = make<TicketBatches>();
    batches->remaining = ids;
    batches->showSelector = [](const QStringList& batch, auto onValidate, Callback onClosed) {
        FbSendTicketPopup::show(batch, std::move(onValidate), std::move(onClosed));
    };
    batches->hideSelector = FbSendTicketPopup::hide;
    batches->openDialog = [](const QStringList& to, AppRequestCallbacks callbacks) {
        openDialog(DATA_ACTIONTYPE_SEND, to, std::move(callbacks));
    };
    // Works with the ids handed to the dialog, unlike the ask flow: with 5 handed and 3 reported,
    // all 5 are announced and dated, and the gap is merely logged. Their cached asks go too, so
    // these friends no longer lead the next list.
    batches->onSent = [](const QStringList& handed, const QStringList& reported) {
        if (reported.size() < handed.size())
            logger.warn("The dialog reports {0} recipients of {1}.", reported.size(), handed.size());
        App::dispatchEventWith(AppEvent::FRIENDS_INVITED, {handed, FriendsInvitedEventType::TICKET_SENT});
        recordGifts(handed);
        deleteRequestsFromCacheByFromFbId(Cache::fbAskForTicketAppRequests, handed);
    };
    batches->onClose = std::move(onClose);
    batches->runNext(true);
}

} // namespace brivio
