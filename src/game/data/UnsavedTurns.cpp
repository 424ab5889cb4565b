#include "game/data/UnsavedTurns.h"

#include "game/cache/Cache.h"

namespace brivio {

void UnsavedTurns::cache(const Ref<Turn>& turn)
{
    Cache::turns.edit([&](auto& turns) { replaceOrAppend(turns, turn, equivalentTo(turn)); });
}

Ref<Turn> UnsavedTurns::getFromCache(const Ref<Turn>& turn)
{
    return findFirst(Cache::turns.get(), equivalentTo(turn));
}

void UnsavedTurns::removeFromCache(const Ref<Turn>& turn)
{
    if (!turn)
        return;
    if (auto turns = Cache::turns.get(); eraseFirst(turns, hasId(turn->id)))
        Cache::turns.put(turns);
}

} // namespace brivio
