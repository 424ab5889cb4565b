#include "game/data/Settings.h"

#include "game/cache/Cache.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"Settings"};

std::vector<bool> switches()
{
    const std::vector defaults{Settings::SOUNDS_DEFAULT, Settings::NOTIFICATIONS_DEFAULT};
    const auto stored = Cache::settings.get();
    return stored.size() < defaults.size() ? defaults : stored;
}

} // namespace

bool Settings::soundsEnabled()
{
    return switches()[ENABLE_SOUNDS];
}

bool Settings::notificationsEnabled()
{
    return switches()[ENABLE_NOTIFICATIONS];
}

void Settings::saveSetting(Setting setting, bool isOn)
{
    auto values = switches();
    values[setting] = isOn;
    Cache::settings.put(values);
    logger.info("Saved setting : {0}, {1}", static_cast<int>(setting), isOn);
}

} // namespace brivio
