/*
 * Collects the Facebook friends who can be asked for a ticket and starts the batched ask flow with
 * them. askForTicket() fills a TicketBatches with the ids and with the functions for selector,
 * dialog and success, and runNext() then drives the rest.
 */
#include "game/App.h"
#include "game/controls/social/ticketrequest/helpers/TicketBatches.h"
#include "game/controls/social/ticketrequest/helpers/TicketRequestHelpers.h"
#include "game/controls/social/ticketrequest/popups/FbTicketSelectors.h"
#include "game/data/Friends.h"
#include "game/event/AppEvent.h"
#include "platform/amf/Json.h"

namespace brivio {

// Playing friends come first and so fill the earliest batches. An id found in both sources is kept
// once, at its first place.
QStringList AskForTicketHelper::getFbIdListToAskForTicket()
{
    QStringList ids;
    for (const amf::Value fbFriend : Friends::fbFriends()) {
        const QString id = amf::textOf(fbFriend["id"]);
        if (Friends::getPlayingFbFriendWithFbId(id) && !ids.contains(id))
            ids << id;
    }
    for (const amf::Value invitable : Friends::fbInvitableFriends()) {
        const QString id = amf::textOf(invitable["id"]);
        if (!id.isEmpty() && !ids.contains(id))
            ids << id;
    }
    return ids;
}

void AskForTicketHelper::askForTicket(Callback onClose) const
{
    const QStringList ids = getFbIdListToAskForTicket();
    if (ids.isEmpty())
        return callIfSet(onClose);

    const auto batches = make<TicketBatches>();
    batches->remaining = ids;
    batches->showSelector = [](const QStringList& batch, auto onValidate, Callback onClosed) {
        FbAskTicketPopup::show(batch, std::move(onValidate), std::move(onClosed));
    };
    batches->hideSelector = FbAskTicketPopup::hide;
    batches->openDialog = [](const QStringList& to, AppRequestCallbacks callbacks) {
        openDialog(DATA_ACTIONTYPE_ASKFOR, to, std::move(callbacks));
    };
    // Announces the recipients that the dialog reports, not those handed to it. Nothing is
    // recorded per friend, so this flow sets no waiting time before asking again.
    batches->onSent = [](const QStringList&, const QStringList& reported) {
        App::dispatchEventWith(AppEvent::FRIENDS_INVITED, {reported, FriendsInvitedEventType::TICKET_ASKED});
    };
    batches->onClose = std::move(onClose);
    batches->runNext(true);
}

} // namespace brivio
