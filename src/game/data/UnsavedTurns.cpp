#include "game/data/UnsavedTurns.h"

#include "game/cache/Cache.h"

namespace brivio {

void UnsavedTurns::cache(const Ref<Turn>& turn)
{
    Cache::turns.edit([&](auto& turns) { replaceOrAppend(turns, turn, equivalentTo(turn)); });
    // The turn is kept so that it outlives the process, which may be killed at any moment of the turn.
    Cache::turns.flush();
}

Ref<Turn> UnsavedTurns::getFromCache(const Ref<Turn>& turn)
{
    return findFirst(Cache::turns.get(), equivalentTo(turn));
}

void UnsavedTurns::removeFromCache(const Ref<Turn>& turn)
{
    if (!turn)
        return;
    if (auto turns = Cache::turns.get(); eraseFirst(turns, hasId(turn->id))) {
        Cache::turns.put(turns);
        Cache::turns.flush();
    }
}

} // namespace brivio
