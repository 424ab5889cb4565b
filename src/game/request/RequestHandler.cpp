/*
 * Answers a request's outcome either through the caller's callbacks or with an offer on screen. A
 * network error or a time-out puts up an alert whose buttons send the request again, wait longer
 * or give up; other failures release the request and go to the failure callback, unless they sign
 * the player out. popUp_ marks the offer still unanswered, and answering or closing it clears that
 * mark first, because the removal listener ends the request when it is still set.
 */
#include "game/request/RequestHandler.h"

#include "game/event/ScreenReactions.h"
#include "game/localization/getLS.h"
#include "game/request/CommonFailures.h"
#include "platform/ui/PopUps.h"

#include <utility>

namespace brivio {

namespace {

std::weak_ptr<ui::Alert> latestWaitingAlert;

} // namespace

RequestHandler::RequestHandler(ResultCallback<amf::Value> onSuccess, FailureCallback onFailure, double timeoutAfter)
    : successCallback_(std::move(onSuccess))
    , failureCallback_(std::move(onFailure))
    , timeoutAfter_(timeoutAfter)
{
}

void RequestHandler::onSuccess(const amf::Value& result, BackendRequest&)
{
    closePopUp();
    callIfSet(successCallback_, result);
}

void RequestHandler::onFailure(const Ref<BackendError>& error, BackendRequest& request)
{
    closePopUp();
    if (error->code == BackendError::NETWORK_ERROR)
        return askForRetry(request);
    enterMaintenanceOn(error);
    // signOut() is false when nobody was signed in; the caller then hears of the error, while an
    // actual sign-out takes the place of the callback.
    const bool hasSignedOut = error->endsSession() && signOut();
    request.processed();
    if (!hasSignedOut)
        reportFailure(withoutServerDetails(error));
}

void RequestHandler::onTimeout(BackendRequest& request)
{
    const auto giveUp = [this, request = request.shared_from_this()] {
        request->cancel();
        onFailure(make<BackendError>(BackendError::REQUEST_TIMEOUT), *request);
    };
    const auto wait = [request = request.shared_from_this()] { request->startTimeOut(); };
    showPopUp(request, "REQUEST_TOO_LONG", {{getLS("STD_CANCEL"), giveUp}, {getLS("REQUEST_TOO_LONG_WAIT_BTN"), wait}});
}

void RequestHandler::askForRetry(BackendRequest& request, const QString& messageKey)
{
    const auto retry = [request = request.shared_from_this()] { request->send(); };
    showPopUp(request, messageKey, {{getLS("REQUEST_NO_INTERNET_BTN"), retry}});
}

void RequestHandler::reportFailure(const Ref<BackendError>& error) const
{
    runtime::guarded([&] { callIfSet(failureCallback_, error); });
}

void RequestHandler::showPopUp(BackendRequest& request, const QString& messageKey, ui::ButtonDescriptors buttons)
{
    closePopUp();
    for (auto& button : buttons)
        button.triggered = [this, answer = std::move(button.triggered)] {
            // Cleared before the answer runs, so the alert's removal no longer counts as
            // unanswered, and an offer that the answer itself puts up is not wiped.
            popUp_.reset();
            answer();
        };
    const auto alert =
        ScreenReactions::get().showRequestOffer(getLSMarkup(messageKey), getLS("STD_OUPS"), std::move(buttons));
    popUp_ = alert;
    latestWaitingAlert = popUp_;
    alert->addEventListener(display::REMOVED_FROM_STAGE, alert.get(),
                            [this, weakRequest = request.weak_from_this(), shown = alert.get()] {
                                // The request is locked first: once it is gone, this handler is
                                // not touched. The pointer comparison passes over an alert that a
                                // newer offer has replaced.
                                if (const auto call = weakRequest.lock(); call && popUp_.lock().get() == shown)
                                    dropAfterUnansweredOffer(*call);
                            });
}

// Whatever took the offer away (a maintenance clears every pop-up, the back key closes it), nobody can answer it any
// more: the call ends as a cancelled one does, so that neither its queue nor the waits that its callbacks hold are
// kept for ever.
void RequestHandler::dropAfterUnansweredOffer(BackendRequest& request)
{
    popUp_.reset();
    request.cancel();
    request.processed();
}

display::Ptr<ui::Alert> RequestHandler::waitingAlert()
{
    const auto alert = latestWaitingAlert.lock();
    return alert && ui::PopUps::isPopUp(alert) ? alert : nullptr;
}

void RequestHandler::closePopUp()
{
    // popUp_ is emptied before close(), which keeps the removal listener from dropping the call.
    if (const auto alert = std::exchange(popUp_, {}).lock())
        alert->close();
}

} // namespace brivio
