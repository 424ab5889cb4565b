#pragma once

#include "game/backend/BackendRequest.h"
#include "platform/ui/Alert.h"

namespace brivio {

/// For a call that a screen waits for: offers to retry after a network error and to wait after a time-out, and hands
/// any other failure to the caller.
class RequestHandler : public IBackendRequestHandler {
public:
    RequestHandler(ResultCallback<amf::Value> onSuccess, FailureCallback onFailure,
                   double timeoutAfter = BackendRequest::DEFAULT_TIMEOUT);

    void onSuccess(const amf::Value& result, BackendRequest& request) override;
    void onFailure(const Ref<BackendError>& error, BackendRequest& request) override;
    [[nodiscard]] double timeoutAfter() const override { return timeoutAfter_; }
    void onTimeout(BackendRequest& request) override;
    void onCancel() override { closePopUp(); }

    /// The latest offer to retry or to wait that is still shown: its call, and those queued behind it, wait for the
    /// player's answer, so nothing may cover it.
    [[nodiscard]] static display::Ptr<ui::Alert> waitingAlert();

protected:
    void askForRetry(BackendRequest& request, const QString& messageKey = "REQUEST_NO_INTERNET");
    void reportFailure(const Ref<BackendError>& error) const;

private:
    /// The offer is the call's until it is answered: taken away unanswered, it ends the call.
    void showPopUp(BackendRequest& request, const QString& messageKey, std::vector<ui::ButtonDescriptor> buttons);
    void dropAfterUnansweredOffer(BackendRequest& request);
    void closePopUp();

    ResultCallback<amf::Value> successCallback_;
    FailureCallback failureCallback_;
    double timeoutAfter_;
    std::weak_ptr<ui::Alert> popUp_;
};

} // namespace brivio
