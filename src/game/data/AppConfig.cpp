/*
 * Overlays incoming configuration values on the cached map, logs each difference, then hands the
 * merged map to Config and writes it back to the cache.
 */
#include "game/data/AppConfig.h"

#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"AppConfig"};

} // namespace

void AppConfig::load(const amf::Map& values)
{
    auto stored = Cache::configVars.get();
    for (const auto& [key, value] : values) {
        // Checked before the assignment below, which would hide whether the key was new.
        if (!stored.contains(key))
            logger.info("New config {0} : {1}", key, value);
        else if (stored[key] != value)
            logger.info("Updated config {0} : {1} -> {2}", key, stored[key], value);
        stored[key] = value;
    }
    Config::set(stored);
    Cache::configVars.put(stored);
}

} // namespace brivio
