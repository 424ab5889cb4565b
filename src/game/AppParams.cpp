/*
 * Builds the presets from one another at compile time and keeps the one in force, which can be
 * replaced by name at run time. The public constant is a reference to that variable, so later
 * reads through it see the new preset, while values copied earlier stay as they were.
 */
#include "game/AppParams.h"

namespace brivio {

namespace {

// Changes its own copy, so the base preset stays as it is and the helpers can be nested.
constexpr Preset withAnalytics(Preset preset, AnalyticsProject project)
{
    preset.USE_ANALYTICS = true;
    preset.analyticsProject = project;
    return preset;
}

constexpr Preset withTutorial(Preset preset)
{
    preset.AUTOSTART_TUTORIAL_ON_FIRST_LAUNCH = true;
    return preset;
}

constexpr Preset PRESET_LOCAL{
    .SHOW_STATS = true,
    .LOG_TO_CONSOLE = true,
    .LOG_TO_FILE = true,
    .USE_DEV_ADS = true,
    .DISPLAY_SCREEN_CHAINS = true,
    .SELECT_CLUSTER = true,
};
constexpr Preset PRESET_TEST_SCREEN{
    .SHOW_STATS = true,
    .LOG_TO_CONSOLE = true,
    .LOG_TO_FILE = true,
    .USE_TEST_ADS = true,
    .DISPLAY_TEST_SCREEN = true,
};
constexpr Preset PRESET_LOCAL_WITH_TUTO = withTutorial(PRESET_LOCAL);
constexpr Preset PRESET_DEV = withAnalytics(PRESET_LOCAL, AnalyticsProject::Development);
constexpr Preset PRESET_DEV_WITH_TUTO = withTutorial(PRESET_DEV);
constexpr Preset PRESET_PROD = withTutorial(withAnalytics({.SHUFFLE_ANSWERS = true}, AnalyticsProject::Production));

// Initialised before any dynamic initialisation, so other globals can already read it.
constinit Preset presetInForce = BRIVIO_PRESET;

} // namespace

const Preset& AppParams::PRESET = presetInForce;

void AppParams::choosePreset(const QString& name)
{
    static const std::map<QString, Preset> presets{
        {"PRESET_LOCAL", PRESET_LOCAL},
        {"PRESET_TEST_SCREEN", PRESET_TEST_SCREEN},
        {"PRESET_LOCAL_WITH_TUTO", PRESET_LOCAL_WITH_TUTO},
        {"PRESET_DEV", PRESET_DEV},
        {"PRESET_DEV_WITH_TUTO", PRESET_DEV_WITH_TUTO},
        {"PRESET_PROD", PRESET_PROD},
    };
    // Checked first, so that an unknown name is reported as such and leaves the preset in force
    // unchanged.
    if (!presets.contains(name))
        throw Error("There is no preset " + name);
    presetInForce = presets.at(name);
}

Ref<Version> AppParams::VERSION()
{
    return make<Version>(BRIVIO_VERSION_MAJOR, BRIVIO_VERSION_MINOR, BRIVIO_VERSION_BUILD);
}

} // namespace brivio
