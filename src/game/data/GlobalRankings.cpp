/*
 * Fetches the global ranking, sorts it and caches it; getTopPlayers() then reads the cache and
 * sends no request.
 */
#include "game/data/GlobalRankings.h"

#include "game/cache/Cache.h"
#include "game/service/AppService.h"

namespace brivio {

namespace {

void storeSorted(RefList<GlobalRank> ranks)
{
    // Lowest rank number first; the stable sort leaves equal ranks in the order received.
    std::ranges::stable_sort(ranks, {}, &GlobalRank::rank);
    Cache::globalRankings.put(ranks);
}

} // namespace

void GlobalRankings::fetchRankings(Callback onSuccess, FailureCallback onFailure)
{
    AppService::getGlobalRankings(storingThen(storeSorted, onSuccess), onFailure);
}

RefList<GlobalRank> GlobalRankings::getTopPlayers()
{
    return Cache::globalRankings.get();
}

} // namespace brivio
