#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// Ticket gifts between Facebook friends.
class TicketRequestManager {
public:
    /// The pop-up that offers to send tickets may come up now.
    static inline bool canSendTicket = true;
    /// The pending requests have been loaded.
    static inline bool isReadyToDisplayTicketDialog = false;

    [[nodiscard]] static bool isActive();
    /// This player's first launch with ticket gifts, in which no gift is suggested, is not over yet.
    [[nodiscard]] static bool isFirstAppLaunch();
    static void firstAppLaunched();

    static void init(Callback onSuccess = {}, FailureCallback onFailure = {});
    /// Of the cached requests for a ticket, and of the cached gifts.
    [[nodiscard]] static QStringList getPlayersIdsOfAskingUsers();
    [[nodiscard]] static QStringList getPlayersIdsOfSendingUsers();
    [[nodiscard]] static bool waitedEnoughTimeToDisplaySendTicketsDialog();
    [[nodiscard]] static bool canSendTicketDialogBeShown();
    /// Some Facebook friend may be given a ticket now.
    [[nodiscard]] static bool hasFriendsToSendTicketsTo();
    [[nodiscard]] static bool canConfirmTicketDialogBeShown();
    static void loadTicketRequestAndDisplayReceivedTicketPopup(Callback onComplete);
    static void loadTicketRequestAndDisplaySendTicketPopup(Callback onComplete);
    static void loadTicketRequestAndDisplayReceivedOrSendTicketPopup(Callback onComplete);
    static void confirmReceiveTicket(Callback onComplete);
    static void askForTicket(Callback onComplete = {});
    static void sendTicket(Callback onComplete = {});
    static void reconnectWithFacebook(Callback onComplete);
};

} // namespace brivio
