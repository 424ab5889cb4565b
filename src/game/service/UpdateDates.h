#pragma once

#include "game/backend/ServerDate.h"
#include "game/backend/Session.h"
#include "game/cache/CacheManager.h"

namespace brivio {

/// Wraps the success callback of a call for "everything since": once the caller has taken the changes, the time at
/// which they were asked for becomes the date of the current player's next call.
template<class Result>
[[nodiscard]] ResultCallback<Result> thenRememberDate(CacheEntry<OptionalDate>& entry, ResultCallback<Result> onSuccess)
{
    return [&entry, onSuccess = std::move(onSuccess), askedAt = ServerDate::get(),
            playerId = Session::requirePlayer().id](const Result& result) {
        callIfSet(onSuccess, result);
        entry.putFor(playerId, askedAt);
    };
}

} // namespace brivio
