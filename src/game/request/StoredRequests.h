#pragma once

#include "game/backend/BackendRequestDescriptor.h"

namespace brivio {

struct StoredRequest {
    Ref<BackendRequestDescriptor> descriptor;
    bool canBeCancelled = false;
};

/// One player's persisted calls, which lie in two cache entries side by side.
class StoredRequests {
public:
    explicit StoredRequests(QString playerId);

    [[nodiscard]] std::vector<StoredRequest> all() const;
    void add(const StoredRequest& request) const;
    void remove(const Ref<BackendRequestDescriptor>& descriptor) const;

private:
    void store(const std::vector<StoredRequest>& requests) const;

    QString playerId_;
};

} // namespace brivio
