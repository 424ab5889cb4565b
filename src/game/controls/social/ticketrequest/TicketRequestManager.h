#pragma once

#include "game/controls/social/ticketrequest/helpers/TicketRequestHelpers.h"

namespace brivio {

/// Ticket gifts between Facebook friends: loads the pending requests after each Facebook connection, offers the
/// received and the send pop-ups on the home screen, and starts the ask, send and confirm flows.
class TicketRequestManager {
public:
    /// The pop-up that offers to send tickets may come up now.
    static inline bool canSendTicket = true;
    /// The pending requests have been loaded.
    static inline bool isReadyToDisplayTicketDialog = false;

    static inline SendTicketHelper sendTicketHelper;
    static inline AskForTicketHelper askForTicketHelper;
    static inline ConfirmTicketHelper confirmTicket;
    static inline LoadTicketHelper loadTicketHelper;

    [[nodiscard]] static bool isActive();
    /// This player's first launch with ticket gifts, in which no gift is suggested, is not over yet.
    [[nodiscard]] static bool isFirstAppLaunch();
    static void firstAppLaunched();

    /// Refreshes the Facebook friends and loads the requests. In reconnect mode it never asks for pop-ups itself.
    static void init(Callback onSuccess = {}, FailureCallback onFailure = {}, bool reconnect = false);
    /// Of the cached requests for a ticket, and of the cached gifts: the senders' player ids, where their Facebook
    /// ids back them.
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
    /// Opens a Facebook session, then runs init() in reconnect mode.
    /// `settle` runs first when the reconnection fails.
    static void reconnectWithFacebook(Callback onComplete, Callback settle = {});
};

} // namespace brivio
