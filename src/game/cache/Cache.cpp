/*
 * Starts the cache by migrating stored data before entries are read.
 */
#include "game/cache/Cache.h"

#include "game/cache/CacheMigration.h"

namespace brivio {

void Cache::init()
{
    CacheMigration::run();
}

} // namespace brivio
