/*
 * Common ground of the ticket flows: writes and reads the text that marks a request as a ticket
 * request, prunes the request caches and opens the Facebook dialog. That text is written by
 * buildDataForRequest() and read by isTicketRequest() and verifiedSenderPlayerId(), so a change to
 * its format must reach all three.
 */
#include "game/controls/social/ticketrequest/helpers/TicketRequestHelpers.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"
#include "game/model/Player.h"
#include "game/settings/Deployment.h"
#include "game/social/Social.h"
#include "platform/amf/Json.h"

namespace brivio {

namespace {

struct DialogTexts {
    const char* action;
    const char* title;
    const char* message;
    /// Whether the request is about the ticket object.
    bool isAboutTicket;
};

// An action given to openDialog() must have a row here, as the search result is used without a
// check for a miss.
constexpr DialogTexts dialogs[] = {
    {TicketRequestHelper::DATA_ACTIONTYPE_ASKFOR, "FBDIALOG_TICKETREQUEST_ASKFOR_TITLE",
     "FBDIALOG_TICKETREQUEST_ASKFOR_MESSAGE", true},
    {TicketRequestHelper::DATA_ACTIONTYPE_SEND, "FBDIALOG_TICKETREQUEST_SEND_TITLE",
     "FBDIALOG_TICKETREQUEST_SEND_MESSAGE", true},
    {TicketRequestHelper::DATA_ACTIONTYPE_CONFIRM, "FBDIALOG_TICKETREQUEST_THANKS_TITLE",
     "FBDIALOG_TICKETREQUEST_THANKS_MESSAGE", false},
};

// Reverses buildDataForRequest(). No field may contain a hyphen itself, since the split would cut
// it in two.
QStringList dataFields(const amf::Value& request)
{
    return amf::textOf(request["data"]).split('-');
}

} // namespace

QString TicketRequestHelper::TICKET_OBJECT_INSTANCE_ID()
{
    return Deployment::current().ticketObjectId;
}

// The fields "a", "b" and "42" give "a-b-42"; the readers find them by position.
QString TicketRequestHelper::buildDataForRequest(const QString& kind, const QString& action, const QString& playerId)
{
    return QStringList{kind, action, playerId}.join('-');
}

// Removes all requests of the given senders, not just the latest. An empty cache is left without a
// write.
void TicketRequestHelper::deleteRequestsFromCacheByFromFbId(AppRequestsEntry& entry, const QStringList& fbIds)
{
    AppRequests requests = entry.get();
    if (requests.empty())
        return;
    std::erase_if(requests, [&](const amf::Map& request) { return fbIds.contains(senderFbId(request)); });
    entry.put(requests);
}

void TicketRequestHelper::deleteAllRequestsFromCache(AppRequestsEntry& entry)
{
    entry.put({});
}

// Two fields are enough here, so a request without a player id still counts as a ticket request;
// verifiedSenderPlayerId() is the one that needs the third.
bool TicketRequestHelper::isTicketRequest(const amf::Value& request, const QString& action)
{
    if (amf::textOf(request["data"]).isEmpty())
        return false;
    const QStringList fields = dataFields(request);
    return fields.size() >= 2 && fields[0] == DATA_TYPE_TICKET && fields[1] == action;
}

QString TicketRequestHelper::requestId(const amf::Value& request)
{
    return amf::textOf(request["id"]);
}

QString TicketRequestHelper::senderFbId(const amf::Value& request)
{
    return amf::textOf(request["from"]["id"]);
}

// The player id in the text is merely what the request says. It is returned when the playing
// friend with the sender's Facebook id has the same player id; an unknown sender, a different id
// or a missing third field gives nullopt.
OptionalText TicketRequestHelper::verifiedSenderPlayerId(const amf::Value& request)
{
    const QStringList fields = dataFields(request);
    if (fields.size() < 3)
        return std::nullopt;
    const Ref<FriendData> sender = Friends::getPlayingFbFriendWithFbId(senderFbId(request));
    if (!sender || sender->playerId != fields[2])
        return std::nullopt;
    return fields[2];
}

void TicketRequestHelper::openDialog(const QString& action, const QStringList& to, AppRequestCallbacks callbacks)
{
    const auto texts = std::ranges::find(dialogs, action, &DialogTexts::action);
    const bool isAboutTicket = texts->isAboutTicket;
    // Thanks go out with an empty action type and object id. Their action still travels in the
    // data text, by which the receiver's load recognises them.
    const AppRequest request{
        .title = getLS(texts->title),
        .message = getLS(texts->message),
        .data = buildDataForRequest(DATA_TYPE_TICKET, action, GameData::requirePlayer().id),
        .to = to,
        .actionType = isAboutTicket ? action : QString(),
        .objectId = isAboutTicket ? TICKET_OBJECT_INSTANCE_ID() : QString(),
    };
    Social::facebookAppRequest(request, std::move(callbacks));
}

} // namespace brivio
