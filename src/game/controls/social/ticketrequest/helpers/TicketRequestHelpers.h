#pragma once

#include "game/cache/CacheManager.h"
#include "game/model/BackendError.h"
#include "game/social/SocialTypes.h"

namespace brivio {

using AppRequests = std::vector<amf::Map>;
using AppRequestsEntry = CacheEntry<AppRequests>;

/// What the ticket flows share. A ticket request carries "ticket-ACTION-PLAYERID" in its data, where the player id is
/// the sender's word only: trust it only as far as the sender's Facebook id backs it.
class TicketRequestHelper {
public:
    static constexpr int MAX_FB_FRIEND_IN_APPREQUEST = 50;
    static constexpr auto DATA_TYPE_TICKET = "ticket";
    static constexpr auto DATA_ACTIONTYPE_ASKFOR = "askfor";
    static constexpr auto DATA_ACTIONTYPE_SEND = "send";
    static constexpr auto DATA_ACTIONTYPE_CONFIRM = "thanks";

    /// The social network's object of the game's ticket, which asks and gifts are about.
    [[nodiscard]] static QString TICKET_OBJECT_INSTANCE_ID();

    [[nodiscard]] static QString buildDataForRequest(const QString& kind, const QString& action,
                                                     const QString& playerId);
    static void deleteRequestsFromCacheByFromFbId(AppRequestsEntry& entry, const QStringList& fbIds);
    static void deleteAllRequestsFromCache(AppRequestsEntry& entry);

    // Of an app request object as the Graph API gives it.
    [[nodiscard]] static bool isTicketRequest(const amf::Value& request, const QString& action);
    [[nodiscard]] static QString requestId(const amf::Value& request);
    [[nodiscard]] static QString senderFbId(const amf::Value& request);
    /// The player id that the data names, when the sender is the playing friend with that id.
    [[nodiscard]] static OptionalText verifiedSenderPlayerId(const amf::Value& request);

    /// Opens the request dialog for ticket requests of the signed-in player.
    static void openDialog(const QString& action, const QStringList& to, AppRequestCallbacks callbacks);
};

/// Reads the pending app requests into the caches and deletes them at Facebook.
class LoadTicketHelper : public TicketRequestHelper {
public:
    void loadTicketRequests(Callback onSuccess = {}, Callback onFailure = {}) const;
};

class AskForTicketHelper : public TicketRequestHelper {
public:
    void askForTicket(Callback onClose = {}) const;
    [[nodiscard]] static QStringList getFbIdListToAskForTicket();
};

class SendTicketHelper : public TicketRequestHelper {
public:
    /// Seconds between two gifts to one friend.
    static constexpr int SEND_TICKET_TO_FB_FRIEND_DELAY = 3600;

    void sendTicket(Callback onClose = {}) const;
    [[nodiscard]] bool canSendTicketDialogBeShown() const;
    [[nodiscard]] static bool waitedEnoughTimeToDisplaySendTicketsDialog();
    [[nodiscard]] static bool hasFriendsToSendTicketsTo();
    /// With `firstOnly`, it stops at the first.
    [[nodiscard]] static QStringList getFbIdListToSendTicket(bool firstOnly = false);
    [[nodiscard]] static bool fbIdCanReceiveTicket(const QString& fbId);
};

class ConfirmTicketHelper : public TicketRequestHelper {
public:
    /// How many more gifts the player may receive now; zero or less for none.
    [[nodiscard]] static int getConfirmableTicketsNumber();
    void confirmReceiveTicket(Callback onClose = {}) const;
    [[nodiscard]] bool canConfirmTicketDialogBeShown() const;
    /// None when no gift was ever stored.
    [[nodiscard]] static std::optional<QStringList> getFbIdListToConfirmTicket();
    /// Closes the accepted gifts with the backend, and drops every cached gift.
    static void confirmReceiveTicketWithFbIds(const QStringList& fbIds);
};

} // namespace brivio
