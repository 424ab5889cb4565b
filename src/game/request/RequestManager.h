#pragma once

#include <memory>

namespace brivio {

class BackendRequest;

enum class Cancellable { No, Yes };
enum class Persisted { No, Yes };

/// Runs the calls to the backend. Those that the user waits for run one at a time in the foreground; the signed-in
/// player's background calls run when nothing else does, and the persisted ones among them survive a restart.
class RequestManager {
public:
    static void foreground(std::shared_ptr<BackendRequest> request, Cancellable cancellable = Cancellable::No);
    static void background(std::shared_ptr<BackendRequest> request, Cancellable cancellable, Persisted persisted);

    // A running call that cannot be cancelled goes on, but no longer holds up its queue, unless it is a stored report
    // of the signed-in player. Nothing is started.
    /// Also drops every waiting foreground call.
    static void cancelAllForegroundRequests();
    static void cancelAllBackgroundRequests();
    static void cancelAllRequests();

    /// Sends the next call if the queues allow it. Persisted calls wait while the backend is in maintenance.
    static void startNext();
};

} // namespace brivio
