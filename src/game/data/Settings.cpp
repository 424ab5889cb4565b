#include "game/data/Settings.h"

#include "game/cache/Cache.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"Settings"};

/// The stored switches. A fresh install stores the defaults at once, so that the device holds them from the first
/// launch on.
std::vector<bool> switches()
{
    const std::vector defaults{Settings::SOUNDS_DEFAULT, Settings::NOTIFICATIONS_DEFAULT};
    auto stored = Cache::settings.get();
    if (stored.size() >= defaults.size())
        return stored;
    stored.insert(stored.end(), defaults.begin() + static_cast<std::ptrdiff_t>(stored.size()), defaults.end());
    Cache::settings.put(stored);
    if (!Cache::settings.flush())
        logger.warn("The settings could not be written; they are kept for this run.");
    return stored;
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
