/*
 * Runs requests from a foreground and a background queue, the foreground first. run() moves an
 * item into currentRequests and sends it; when the request is processed, release() takes it out
 * and calls startNext(), which keeps the chain going. The background queue belongs to one player
 * and is rebuilt from StoredRequests when another signs in, while a persisted call stays stored
 * until forget() removes it. All of this is file-wide state without a lock.
 */
#include "game/request/RequestManager.h"

#include "game/backend/Backend.h"
#include "game/backend/BackendRequest.h"
#include "game/backend/Session.h"
#include "game/request/BackgroundRequestHandler.h"
#include "game/request/StoredRequests.h"
#include "platform/runtime/Logger.h"

#include <utility>

namespace brivio {

namespace {

const runtime::Logger logger{"RequestManager"};

struct QueueItem {
    std::shared_ptr<BackendRequest> request;
    bool isBackground = false;
    bool canBeCancelled = false;
    /// The stored form of a persisted call; null for any other.
    Ref<BackendRequestDescriptor> descriptor;
    /// Left running by a cancellation, so that nothing waits for it.
    bool isDetached = false;
};

using Queue = std::vector<QueueItem>;

Queue foregroundQueue;
// Can hold several: a foreground request starts beside a running background one, and detached ones
// run on next to their successors.
Queue currentRequests;
/// The background queue, and the player for whom it was last built.
Queue playerQueue;
QString lastUserId;

QueueItem revived(const StoredRequest& stored)
{
    return {stored.descriptor->getRequest(std::make_unique<BackgroundRequestHandler>()), true, stored.canBeCancelled,
            stored.descriptor};
}

bool isRunning(const Ref<BackendRequestDescriptor>& descriptor)
{
    return std::ranges::find(currentRequests, descriptor, &QueueItem::descriptor) != currentRequests.end();
}

/// Needs a signed-in user.
Queue& backgroundQueue()
{
    if (std::exchange(lastUserId, Backend::userId()) == Backend::userId())
        return playerQueue;
    // Calls of the previous player that were not persisted are lost here; the others can be
    // revived from the store.
    playerQueue.clear();
    for (const auto& stored : StoredRequests(lastUserId).all()) {
        // A call sent before its player signed out may still be running, and reviving it would
        // send it twice.
        if (!isRunning(stored.descriptor))
            playerQueue.push_back(revived(stored));
    }
    if (!playerQueue.empty())
        logger.info("Revived {0} stored request(s) of {1}.", playerQueue.size(), Backend::user);
    return playerQueue;
}

QueueItem take(Queue& queue, int index)
{
    QueueItem item = std::move(queue[index]);
    queue.erase(queue.begin() + index);
    return item;
}

void forget(const QueueItem& item)
{
    // Looked up under the caller's id, since another player may have signed in before the call
    // ended.
    if (item.descriptor)
        StoredRequests(item.request->callerId()).remove(item.descriptor);
}

void release(const BackendRequest* request, BackendRequest::Release how)
{
    const int index = indexWhere(currentRequests, [&](const QueueItem& item) { return item.request.get() == request; });
    if (index >= 0) {
        const QueueItem item = take(currentRequests, index);
        // A postponed call that is stored returns to the front with a new handler, so its failures
        // count from zero. If it belongs to another player than the queue does, it just stays in
        // the store until that player is back.
        if (how == BackendRequest::Release::Processed)
            forget(item);
        else if (item.descriptor && item.request->callerId() == lastUserId)
            playerQueue.insert(playerQueue.begin(), revived({item.descriptor, item.canBeCancelled}));
    }
    RequestManager::startNext();
}

void run(QueueItem item)
{
    const auto request = item.request;
    request->setOnProcessed(std::bind_front(release, request.get()));
    // Listed before it is sent, so that release() finds it even if the request ends within send().
    currentRequests.push_back(std::move(item));
    request->send();
}

/// A stored report of the signed-in player holds up the background even when a cancellation has let go of it: the
/// calls behind it, an update among them, must find it applied.
bool holdsUp(const QueueItem& item)
{
    return !item.isDetached || (item.descriptor && item.request->callerId() == Backend::userId());
}

bool isBusy(bool inBackground)
{
    return std::ranges::any_of(
        currentRequests, [&](const QueueItem& item) { return item.isBackground == inBackground && holdsUp(item); });
}

void startNextInBackground()
{
    // During a maintenance stored calls are passed over, not removed: with two stored calls and
    // then a plain one, index 2 runs.
    const auto canRun = [](const QueueItem& item) { return !item.descriptor || !Session::isInMaintenance(); };
    const int next = Backend::user ? indexWhere(backgroundQueue(), canRun) : -1;
    if (next >= 0)
        run(take(playerQueue, next));
    else
        logger.info("No more requests for now.");
}

/// Returns how many were cancelled.
std::size_t cancelRunning(bool inBackground)
{
    Queue cancelled;
    for (auto& item : currentRequests) {
        if (item.isBackground != inBackground)
            continue;
        item.isDetached = true;
        if (item.canBeCancelled)
            cancelled.push_back(item);
    }
    std::erase_if(currentRequests, [](const QueueItem& item) { return item.isDetached && item.canBeCancelled; });
    // The list is settled before the first cancel(), so code reached from there can change it
    // without disturbing the loops above.
    for (const auto& item : cancelled)
        item.request->cancel();
    return cancelled.size();
}

} // namespace

void RequestManager::foreground(std::shared_ptr<BackendRequest> request, Cancellable cancellable)
{
    foregroundQueue.push_back({std::move(request), false, cancellable == Cancellable::Yes});
    startNext();
}

void RequestManager::background(std::shared_ptr<BackendRequest> request, Cancellable cancellable, Persisted persisted)
{
    if (!Backend::user)
        throw Error("You cannot enqueue a background request without a connected user !");
    // revived() rebuilds a stored call with a BackgroundRequestHandler, so the callbacks of any
    // other handler would be lost.
    if (persisted == Persisted::Yes && !dynamic_cast<const BackgroundRequestHandler*>(&request->handler()))
        throw Error("A BackgroundRequestHandler is required for a background request to be cached !");

    // backgroundQueue() comes before add(): were it to rebuild the queue afterwards, the call
    // would be in there twice.
    auto& item = backgroundQueue().emplace_back(QueueItem{
        .request = std::move(request), .isBackground = true, .canBeCancelled = cancellable == Cancellable::Yes});
    if (persisted == Persisted::Yes) {
        item.descriptor = item.request->getDescriptor();
        StoredRequests(Backend::userId()).add({item.descriptor, item.canBeCancelled});
    }
    // Last, because it may take the item out of the queue and leave the reference dangling.
    startNext();
}

void RequestManager::cancelAllForegroundRequests()
{
    const auto dropped = std::exchange(foregroundQueue, {}).size();
    logger.info("Cancelled {0} foreground request(s).", dropped + cancelRunning(false));
}

void RequestManager::cancelAllBackgroundRequests()
{
    std::size_t dropped = 0;
    if (Backend::user) {
        // The stored forms go while the items are still in the queue to name them; left in the
        // store, the calls would come back at the next rebuild.
        std::ranges::for_each(filtered(backgroundQueue(), &QueueItem::canBeCancelled), forget);
        dropped = std::erase_if(playerQueue, std::mem_fn(&QueueItem::canBeCancelled));
    }
    logger.info("Cancelled {0} background request(s).", dropped + cancelRunning(true));
}

void RequestManager::cancelAllRequests()
{
    cancelAllForegroundRequests();
    cancelAllBackgroundRequests();
}

void RequestManager::startNext()
{
    if (isBusy(false))
        return;
    if (!foregroundQueue.empty())
        run(take(foregroundQueue, 0));
    else if (!isBusy(true))
        startNextInBackground();
}

} // namespace brivio
