/*
 * Controls when pending ticket requests are loaded and when the home screen is asked to offer the
 * ticket pop-ups; the ask, send and confirm flows themselves run in the static helpers. init()
 * refreshes the Facebook friends, loads the requests and may then go on to HomeScreenPopUp, while
 * the load-and-display methods go straight to the load. The steps are asynchronous and share
 * static flags: isReadyToDisplayTicketDialog, canSendTicket and this file's
 * preventHomescreenPopups. They are therefore read again when an answer arrives, not when the load
 * is started.
 */
#include "game/controls/social/ticketrequest/TicketRequestManager.h"

#include "game/App.h"
#include "game/ads/Ads.h"
#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/HomeScreenPopUp.h"
#include "game/data/Friends.h"
#include "game/errors/AppError.h"
#include "game/event/AppEvent.h"
#include "game/event/ScreenReactions.h"
#include "game/social/Social.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"TicketRequestManager"};

/// The player started to play from the home screen since the last load was asked for.
bool preventHomescreenPopups = false;

/// From the first initialisation on.
void listenForPlay()
{
    // init() runs again on a reconnection; std::exchange returns the old value, so the listener is
    // added by the first call and not by later ones.
    static bool isListening = false;
    if (!std::exchange(isListening, true))
        App::addEventListener(AppEvent::PREVENT_HOMESCREEN_POPUPS, [] { preventHomescreenPopups = true; });
}

// Opens the send permission just for the time that displayNext() runs. A check of canSendTicket
// made after this function has returned finds it false, also when the list held no send pop-up.
void displayPopUps(const QStringList& types, const Callback& onComplete)
{
    if (types.contains(HomeScreenPopUp::TICKET_SEND))
        TicketRequestManager::canSendTicket = true;
    HomeScreenPopUp::displayNext(onComplete, types);
    TicketRequestManager::canSendTicket = false;
}

// Calls onComplete at once when ticket gifts are off, after a failed load, or when the home screen
// is no longer free. Otherwise it is handed on to displayNext().
void loadAndDisplay(const QStringList& types, const Callback& onComplete)
{
    if (!TicketRequestManager::isActive())
        return callIfSet(onComplete);
    // Cleared before the request goes out, so that a game started during the load, and not an
    // earlier one, holds the pop-ups back.
    preventHomescreenPopups = false;
    TicketRequestManager::loadTicketHelper.loadTicketRequests(
        [types, onComplete] {
            if (!preventHomescreenPopups && ScreenReactions::get().isHomeShown())
                displayPopUps(types, onComplete);
            else
                callIfSet(onComplete);
        },
        onComplete);
}

// Keeps the order of the requests and does not merge them: two verified requests from one friend
// give that friend's player id twice.
QStringList senderPlayerIds(const AppRequests& requests)
{
    QStringList ids;
    for (const amf::Map& request : requests) {
        if (const OptionalText id = TicketRequestHelper::verifiedSenderPlayerId(request))
            ids << *id;
    }
    return ids;
}

// Second half of init(). A failed load leaves isReadyToDisplayTicketDialog false and reports a
// null error, so onFailure must cope with one.
void loadAfterFriends(const Callback& onSuccess, const FailureCallback& onFailure, bool reconnect)
{
    TicketRequestManager::loadTicketHelper.loadTicketRequests(
        [=] {
            TicketRequestManager::isReadyToDisplayTicketDialog = true;
            const bool schedulerHasRun = !HomeScreenPopUp::firstDisplayNext;
            const ScreenReactions& screens = ScreenReactions::get();
            // With a scheduler that has not run yet, nothing is displayed from here and the first
            // launch is not ended either.
            if (!reconnect && screens.isHomeShown() && !preventHomescreenPopups && schedulerHasRun)
                displayPopUps({HomeScreenPopUp::TICKET_SEND, HomeScreenPopUp::TICKET_CONFIRM},
                              screens.finishTicketPopUps);
            // Must stay after displayPopUps(): checks made while displayNext() runs still see the
            // first launch and refuse both ticket pop-ups.
            if (schedulerHasRun)
                TicketRequestManager::firstAppLaunched();
            callIfSet(onSuccess);
        },
        [onFailure] { callIfSet(onFailure, nullptr); });
}

} // namespace

bool TicketRequestManager::isActive()
{
    return Config::getBoolean("ACTIVATE_SOCIAL_TICKET");
}

bool TicketRequestManager::isFirstAppLaunch()
{
    // The cached flag means that the first launch is over, hence the negation.
    return !Cache::firstAppLaunchForTicketRequest.get();
}

void TicketRequestManager::firstAppLaunched()
{
    Cache::firstAppLaunchForTicketRequest.put(true);
    canSendTicket = false;
}

void TicketRequestManager::init(Callback onSuccess, FailureCallback onFailure, bool reconnect)
{
    if (!isActive())
        return callIfSet(onSuccess);
    // Both dialog checks answer false from here until a new load has succeeded.
    isReadyToDisplayTicketDialog = false;
    // Passed as both the first and the second callback below, so the load follows whichever of the
    // two is called; the third ends init() with the error.
    const auto afterFriends = [=] { loadAfterFriends(onSuccess, onFailure, reconnect); };
    preventHomescreenPopups = false;
    listenForPlay();
    Friends::updateFbFriends(afterFriends, afterFriends, [onFailure](const Ref<BackendError>& error) {
        logger.info("The Facebook friends could not be refreshed.");
        callIfSet(onFailure, error);
    });
}

QStringList TicketRequestManager::getPlayersIdsOfAskingUsers()
{
    return senderPlayerIds(Cache::fbAskForTicketAppRequests.get());
}

QStringList TicketRequestManager::getPlayersIdsOfSendingUsers()
{
    return senderPlayerIds(Cache::fbReceiveTicketAppRequests.get());
}

bool TicketRequestManager::waitedEnoughTimeToDisplaySendTicketsDialog()
{
    return SendTicketHelper::waitedEnoughTimeToDisplaySendTicketsDialog();
}

bool TicketRequestManager::canSendTicketDialogBeShown()
{
    return isActive() && sendTicketHelper.canSendTicketDialogBeShown();
}

bool TicketRequestManager::hasFriendsToSendTicketsTo()
{
    return SendTicketHelper::hasFriendsToSendTicketsTo();
}

bool TicketRequestManager::canConfirmTicketDialogBeShown()
{
    return isActive() && confirmTicket.canConfirmTicketDialogBeShown();
}

void TicketRequestManager::loadTicketRequestAndDisplayReceivedTicketPopup(Callback onComplete)
{
    loadAndDisplay({HomeScreenPopUp::TICKET_CONFIRM}, onComplete);
}

void TicketRequestManager::loadTicketRequestAndDisplaySendTicketPopup(Callback onComplete)
{
    loadAndDisplay({HomeScreenPopUp::TICKET_SEND}, onComplete);
}

void TicketRequestManager::loadTicketRequestAndDisplayReceivedOrSendTicketPopup(Callback onComplete)
{
    loadAndDisplay({HomeScreenPopUp::TICKET_CONFIRM, HomeScreenPopUp::TICKET_SEND}, onComplete);
}

void TicketRequestManager::confirmReceiveTicket(Callback onComplete)
{
    // Runs before the flow starts, and so also when the helper finds nobody to show and returns at
    // once.
    Ads::removeHomeBannerAndFetchNext();
    confirmTicket.confirmReceiveTicket(std::move(onComplete));
}

void TicketRequestManager::askForTicket(Callback onComplete)
{
    askForTicketHelper.askForTicket(std::move(onComplete));
}

void TicketRequestManager::sendTicket(Callback onComplete)
{
    Ads::removeHomeBannerAndFetchNext();
    sendTicketHelper.sendTicket(std::move(onComplete));
}

// Opening the session and init() get handlers with the same `settle`, so a failure of either stage
// is settled alike.
void TicketRequestManager::reconnectWithFacebook(Callback onComplete, Callback settle)
{
    Social::openFacebookSession(
        [onComplete, settle] { init(onComplete, AppError::getHandler({.settle = settle}), true); },
        AppError::getHandler({.settle = settle}));
}

} // namespace brivio
