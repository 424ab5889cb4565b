#include "game/request/RequestHandler.h"

#include "game/localization/getLS.h"
#include "game/request/CommonFailures.h"
#include "platform/ui/PopUps.h"

#include <utility>

namespace brivio {

namespace {

std::weak_ptr<ui::Alert> latestWaitingAlert;
RequestHandler::Prompt prompt;

} // namespace

void RequestHandler::setPrompt(Prompt shower)
{
    prompt = std::move(shower);
}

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
    showPopUp("REQUEST_TOO_LONG", {{getLS("STD_CANCEL"), giveUp}, {getLS("REQUEST_TOO_LONG_WAIT_BTN"), wait}});
}

void RequestHandler::askForRetry(BackendRequest& request, const QString& messageKey)
{
    const auto retry = [request = request.shared_from_this()] { request->send(); };
    showPopUp(messageKey, {{getLS("REQUEST_NO_INTERNET_BTN"), retry}});
}

void RequestHandler::reportFailure(const Ref<BackendError>& error) const
{
    runtime::guarded([&] { callIfSet(failureCallback_, error); });
}

void RequestHandler::showPopUp(const QString& messageKey, ui::ButtonDescriptors buttons)
{
    closePopUp();
    if (!prompt)
        throw Error("No prompt is set for the calls that wait for the player");
    popUp_ = prompt(getLSMarkup(messageKey), getLS("STD_OUPS"), std::move(buttons));
    latestWaitingAlert = popUp_;
}

display::Ptr<ui::Alert> RequestHandler::waitingAlert()
{
    const auto alert = latestWaitingAlert.lock();
    return alert && ui::PopUps::isPopUp(alert) ? alert : nullptr;
}

void RequestHandler::closePopUp()
{
    if (const auto alert = std::exchange(popUp_, {}).lock())
        alert->close();
}

} // namespace brivio
