/*
 * Turns the description of a backend method into a request and queues it. tell(), report() and the
 * header's ask() all end in callServiceMethod(), which picks the handler that receives the
 * outcome, decides whether the call needs an id of its own, and hands the request to
 * RequestManager.
 */
#include "game/service/BackendService.h"

#include "game/backend/Backend.h"
#include "game/backend/Session.h"
#include "game/request/BackgroundRequestHandler.h"
#include "game/request/BlockingRequestHandler.h"
#include "game/request/RequestManager.h"
#include "game/request/SilentRequestHandler.h"

#include <QUuid>

namespace brivio {

// With no result check, the content of the answer is ignored.
void BackendService::tell(const Method& method, Arguments args, Callback onSuccess, FailureCallback onFailure)
{
    callServiceMethod(
        method, std::move(args), nullptr,
        [onSuccess = std::move(onSuccess)](const amf::Value&) { callIfSet(onSuccess); }, std::move(onFailure));
}

void BackendService::report(const char* service, const char* name, Arguments args)
{
    tell({service, name, Queue::Persisted, Handler::Background}, std::move(args));
}

// Only the background form can be cancelled, and it counts as a refresh. In the foreground the
// same load gets a report id when a user is set.
BackendService::Method BackendService::listLoad(const char* service, const char* name, bool inForeground)
{
    return {service, name, inForeground ? Queue::Foreground : Queue::BackgroundCancellable, Handler::Request,
            NO_TIMEOUT};
}

// Call it before reading the session's player. For an operation "getX" the error reads "getX() ->
// no current user !".
void BackendService::requireCurrentUser(const char* operation)
{
    if (!Session::isSignedIn())
        throw Error(runtime::format("{0}() -> no current user !", operation));
}

void BackendService::callServiceMethod(const Method& method, Arguments args, ResultCheck checkResult,
                                       ResultCallback<amf::Value> onSuccess, FailureCallback onFailure)
{
    const auto makeHandler = [&]() -> std::unique_ptr<IBackendRequestHandler> {
        switch (method.handler) {
        case Handler::Blocking:
            return std::make_unique<BlockingRequestHandler>(onSuccess, onFailure, method.timeoutAfter);
        // Takes neither onFailure nor the timeout; trouble is told through onStalled alone.
        case Handler::Silent: return std::make_unique<SilentRequestHandler>(onSuccess, method.onStalled);
        case Handler::Background: return std::make_unique<BackgroundRequestHandler>();
        case Handler::Request: break;
        }
        return std::make_unique<RequestHandler>(onSuccess, onFailure, method.timeoutAfter);
    };
    // A refresh is asked for again anyway; any other call of a player may change something, and its tries must be
    // told from a second call.
    const bool isRefresh = method.queue == Queue::BackgroundCancellable || method.handler == Handler::Silent;
    // Not from the game's seeded dice, whose draws a replay of a seed must meet as they were.
    const QString reportId =
        Backend::user && !isRefresh ? QUuid::createUuid().toString(QUuid::WithoutBraces) : QString();
    // The report id is empty for a refresh or without a user. The result check travels with the
    // call, apart from the handler's callbacks.
    const auto request = std::make_shared<BackendRequest>(
        RemoteCall{method.service, method.name, std::move(args), Backend::userId(), checkResult, reportId},
        makeHandler());

    // A persisted call is never cancellable, so a report is not lost to a cancellation. A new
    // Queue value needs its own case here, or its request would be built and never sent.
    switch (method.queue) {
    case Queue::Foreground: return RequestManager::foreground(request, Cancellable::No);
    case Queue::ForegroundCancellable: return RequestManager::foreground(request, Cancellable::Yes);
    case Queue::Background: return RequestManager::background(request, Cancellable::No, Persisted::No);
    case Queue::BackgroundCancellable: return RequestManager::background(request, Cancellable::Yes, Persisted::No);
    case Queue::Persisted: return RequestManager::background(request, Cancellable::No, Persisted::Yes);
    }
}

} // namespace brivio
