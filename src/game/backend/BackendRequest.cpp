/*
 * Takes one remote call from send() to its handler. The answer is decoded at once into a result or
 * a BackendError, then waits at the backend's pause gate before succeed() or fail() sees it; a
 * time-out passes the same gate. Each of these first checks that the caller is still signed in.
 * The exchange, the timers and the gated calls are tied to attempt_, so cancelling or sending
 * again drops what the previous try left behind.
 */
#include "game/backend/BackendRequest.h"

#include "game/backend/Backend.h"
#include "game/backend/BackendRequestDescriptor.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Zlib.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Logger.h"

#include <utility>

namespace brivio {

namespace {

const runtime::Logger logger{"BackendRequest"};

amf::Value decodeBody(const QByteArray& bytes)
{
    // Bytes that don't inflate are decoded as they are, since a body may come uncompressed.
    return bytes.isEmpty() ? amf::Value() : amf::decode(amf::inflate(bytes).value_or(bytes));
}

Ref<BackendError> networkError(const runtime::HttpResponse& response)
{
    const QString reason =
        response.wasAnswered() ? runtime::format("HTTP status {0}", response.status) : response.error;
    return make<BackendError>(BackendError::NETWORK_ERROR, reason, reason);
}

} // namespace

BackendRequest::BackendRequest(RemoteCall call, std::unique_ptr<IBackendRequestHandler> handler)
    : call_(std::move(call))
    , handler_(std::move(handler))
{
}

Ref<BackendRequestDescriptor> BackendRequest::getDescriptor() const
{
    auto descriptor = make<BackendRequestDescriptor>();
    descriptor->service = call_.service;
    descriptor->remoteMethodName = call_.remoteMethodName;
    descriptor->timeoutAfter = handler_->timeoutAfter();
    descriptor->reportId = call_.reportId;
    for (const auto& argument : allArguments())
        descriptor->args.push_back(argument.shown());
    return descriptor;
}

QString BackendRequest::toString() const
{
    return runtime::format("Request to {0} ({1}) -> {2}.{3}({4})", Backend::endpoint(), Backend::cluster, call_.service,
                           call_.remoteMethodName, joined(allArguments(), ", "));
}

void BackendRequest::send()
{
    // After cancel() the attempt is no longer alive, so a late send() does nothing.
    if (!attempt_.isAlive())
        return;
    // Must come before the token is read: once a call with a caller id passes, Backend::user is
    // known to be set.
    if (hasCallerLeft())
        return abandon();
    logger.info("Sending {0}", *this);
    // Drops the previous try's exchange and timers, so it has to precede the new ones, which are
    // tied to the same owner.
    attempt_.renewLifetime();
    // Read afresh for every try and kept, so that hasTokenChanged() can compare it later.
    sentToken_ = callerId().isEmpty() ? QString() : Backend::user->sessionToken;
    startTimeOut();
    auto request = runtime::HttpRequest::post(url(), "application/x-amf", body());
    if (!call_.reportId.isEmpty())
        request.headers.emplace_back(REPORT_ID_HEADER, call_.reportId.toLatin1());
    runtime::HttpExchange::send(request, &attempt_, [self = shared_from_this()](const runtime::HttpResponse& response) {
        self->receive(response);
    });
}

void BackendRequest::resendAfter(Millis delay)
{
    runtime::Timer::after(delay, &attempt_, [self = shared_from_this()] { self->send(); });
}

void BackendRequest::startTimeOut()
{
    timeout_.stop();
    // Zero or less, such as NO_TIMEOUT, means waiting without a limit.
    if (handler_->timeoutAfter() <= 0)
        return;
    timeout_ = runtime::Timer::after(runtime::fromSeconds(handler_->timeoutAfter()), &attempt_,
                                     [self = shared_from_this()] { self->throughGate([self] { self->timeOut(); }); });
}

void BackendRequest::cancel()
{
    attempt_.endLifetime();
    handler_->onCancel();
}

void BackendRequest::processed(Release release)
{
    // The callback is taken out before it runs, so a second release does nothing.
    callIfSet(std::exchange(onProcessed_, {}), release);
}

bool BackendRequest::hasCallerLeft() const
{
    // A call without a caller id belongs to nobody and goes out whoever is signed in.
    return !callerId().isEmpty() && callerId() != Backend::userId();
}

bool BackendRequest::hasTokenChanged() const
{
    // Reads Backend::user, so hasCallerLeft() must have returned false first.
    return !callerId().isEmpty() && sentToken_ != Backend::user->sessionToken;
}

Arguments BackendRequest::allArguments() const
{
    Arguments all = call_.args;
    // The id and the token lead: arguments (7, 9) go out as (id, token, 7, 9).
    if (!callerId().isEmpty())
        all.insert(all.begin(), {callerId(), Argument::secret(sentToken_)});
    return all;
}

QString BackendRequest::url() const
{
    const QString method = Backend::endpoint() + call_.service + '/' + call_.remoteMethodName;
    return Backend::cluster.isEmpty() ? method : method + '/' + runtime::percentEncoded(Backend::cluster);
}

QByteArray BackendRequest::body() const
{
    amf::Array values;
    for (const auto& argument : allArguments())
        values.push_back(argument.value);
    const QByteArray bytes = amf::encode(values);
    // A body of exactly 128 bytes goes out plain; one of 129 is deflated.
    return bytes.size() > DEFLATE_MIN_DATA_LENGTH ? amf::deflate(bytes) : bytes;
}

amf::Value BackendRequest::outcomeOf(const runtime::HttpResponse& response) const
{
    if (response.isSuccess())
        return decodeAnswer(response.body);
    // A failure status may still carry the backend's own error, which says more than the status
    // and so is preferred.
    try {
        if (auto error = decodeBody(response.body).record<BackendError>())
            return error;
    } catch (const amf::Error&) {
        // A proxy's error page, which says no more than the status does.
    }
    return networkError(response);
}

amf::Value BackendRequest::decodeAnswer(const QByteArray& bytes) const
{
    amf::Value answer;
    try {
        answer = decodeBody(bytes);
    } catch (const amf::Error& error) {
        return rpcError(runtime::format("Failed to read response to {0} : {1}", *this, error));
    }
    try {
        // A BackendError can answer any call, so it is not held against the expected result type.
        if (call_.checkResult && !answer.record<BackendError>())
            call_.checkResult(answer);
    } catch (const amf::Error& error) {
        return rpcError(runtime::format("Unexpected result type : {0}, expected : {1}", answer.typeName(), error));
    }
    return answer;
}

Ref<BackendError> BackendRequest::rpcError(const QString& message) const
{
    return make<BackendError>(BackendError::RPC_ERROR, toString(), message);
}

void BackendRequest::receive(const runtime::HttpResponse& response)
{
    // Stopped before the gate, or the period could run out while the answer is held there.
    timeout_.stop();
    throughGate([this, outcome = outcomeOf(response)] {
        if (const auto error = outcome.record<BackendError>())
            fail(error);
        else
            succeed(outcome);
    });
}

void BackendRequest::throughGate(Callback call)
{
    // The bound call holds a reference to the request, because the call passed in may have
    // captured only a plain this.
    Backend::callOrEnqueueIfPaused(attempt_.bind([self = shared_from_this(), call = std::move(call)] { call(); }));
}

void BackendRequest::succeed(const amf::Value& result)
{
    // The backend has taken the call even if its caller has left, so the handler is not told of
    // the result but the request is still released as processed.
    if (hasCallerLeft())
        cancel();
    else
        runtime::guarded([&] { handler_->onSuccess(result, *this); });
    processed();
}

void BackendRequest::fail(const Ref<BackendError>& error)
{
    logger.warn("{0} after {1}", error, *this);
    if (hasCallerLeft())
        abandon();
    else if (error->endsSession() && hasTokenChanged())
        send();
    else
        handler_->onFailure(error, *this);
}

void BackendRequest::timeOut()
{
    logger.warn("No answer in time to {0}", *this);
    if (hasCallerLeft())
        abandon();
    else
        handler_->onTimeout(*this);
}

void BackendRequest::abandon()
{
    // cancel() alone would leave the queue waiting, so the release follows it.
    cancel();
    processed(Release::Postponed);
}

} // namespace brivio
