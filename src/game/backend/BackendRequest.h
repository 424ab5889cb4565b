#pragma once

#include "game/backend/IBackendRequestHandler.h"
#include "game/backend/RemoteCall.h"
#include "platform/runtime/Timer.h"

namespace runtime {
struct HttpResponse;
}

namespace brivio {

class BackendRequestDescriptor;

/// One remote call, which may be sent several times. It keeps itself alive while it waits for anything.
///
/// A call belongs to the user who made it. It always goes out with that user's current token, and once somebody else
/// or nobody is signed in it is neither sent nor reported to its handler.
class BackendRequest : public std::enable_shared_from_this<BackendRequest> {
public:
    static constexpr double DEFAULT_TIMEOUT = 30;
    static constexpr int DEFLATE_MIN_DATA_LENGTH = 128;

    /// Postponed means that the backend has not taken the call: a persisted one has to be sent again later.
    enum class Release { Processed, Postponed };

    BackendRequest(RemoteCall call, std::unique_ptr<IBackendRequestHandler> handler);

    [[nodiscard]] const QString& callerId() const { return call_.callerId; }
    [[nodiscard]] const IBackendRequestHandler& handler() const { return *handler_; }
    [[nodiscard]] Ref<BackendRequestDescriptor> getDescriptor() const;
    /// With the secrets masked.
    [[nodiscard]] QString toString() const;

    /// The queue's callback, which is called at most once.
    void setOnProcessed(std::function<void(Release)> onProcessed) { onProcessed_ = std::move(onProcessed); }
    void send();
    void resendAfter(Millis delay);
    /// Starts a full period, also when one is running.
    void startTimeOut();
    /// Nothing more is sent or reported. The queue is not released.
    void cancel();
    void processed(Release release = Release::Processed);

private:
    [[nodiscard]] bool hasCallerLeft() const;
    [[nodiscard]] bool hasTokenChanged() const;
    [[nodiscard]] Arguments allArguments() const;
    [[nodiscard]] QString url() const;
    [[nodiscard]] QByteArray body() const;
    /// The result, or the BackendError.
    [[nodiscard]] amf::Value outcomeOf(const runtime::HttpResponse& response) const;
    [[nodiscard]] amf::Value decodeAnswer(const QByteArray& bytes) const;
    [[nodiscard]] Ref<BackendError> rpcError(const QString& message) const;

    void receive(const runtime::HttpResponse& response);
    void throughGate(Callback call);
    void succeed(const amf::Value& result);
    void fail(const Ref<BackendError>& error);
    void timeOut();
    void abandon();

    RemoteCall call_;
    std::unique_ptr<IBackendRequestHandler> handler_;
    std::function<void(Release)> onProcessed_;
    QString sentToken_;
    runtime::Timer timeout_;
    /// Owns the exchange, the timers and the held calls of the latest send.
    runtime::Owner attempt_;
};

} // namespace brivio
