#include "game/request/StoredRequests.h"

#include "game/cache/Cache.h"

namespace brivio {

StoredRequests::StoredRequests(QString playerId)
    : playerId_(std::move(playerId))
{
}

std::vector<StoredRequest> StoredRequests::all() const
{
    const auto flags = Cache::bgCancels.getFor(playerId_);
    std::vector<StoredRequest> requests;
    for (const auto& descriptor : Cache::bgRequests.getFor(playerId_))
        requests.push_back({descriptor, itemAt(flags, std::ssize(requests))});
    return filtered(requests, &StoredRequest::descriptor);
}

void StoredRequests::add(const StoredRequest& request) const
{
    auto requests = all();
    requests.push_back(request);
    store(requests);
}

void StoredRequests::remove(const Ref<BackendRequestDescriptor>& descriptor) const
{
    store(filtered(all(), [&](const StoredRequest& request) { return request.descriptor != descriptor; }));
}

void StoredRequests::store(const std::vector<StoredRequest>& requests) const
{
    RefList<BackendRequestDescriptor> descriptors;
    std::vector<bool> flags;
    for (const auto& request : requests) {
        descriptors.push_back(request.descriptor);
        flags.push_back(request.canBeCancelled);
    }
    Cache::bgRequests.putFor(playerId_, descriptors);
    Cache::bgCancels.putFor(playerId_, flags);
    // A call that credits or reports must outlive a process that is killed before it is sent, and one that has been
    // sent must not be sent again after such a kill.
    Cache::bgRequests.flush();
    Cache::bgCancels.flush();
}

} // namespace brivio
