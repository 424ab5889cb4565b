#pragma once

#include "game/model/Version.h"

namespace brivio {

enum class AnalyticsProject { None, Development, Production };

struct LocaleCodes {
    const char* cluster;
    const char* language;
    const char* country;
};

/// The switches of one kind of build.
struct Preset {
    bool SHOW_STATS = false;
    bool LOG_TO_CONSOLE = false;
    bool LOG_TO_FILE = false;
    bool USE_ANALYTICS = false;
    AnalyticsProject analyticsProject = AnalyticsProject::None;
    bool SHUFFLE_ANSWERS = false;
    bool MONITOR_APP_START_TIME = true;
    bool DISPLAY_ADS = true;
    bool USE_DEV_ADS = false;
    bool USE_TEST_ADS = false;
    bool DISPLAY_TEST_SCREEN = false;
    bool DISPLAY_SCREEN_CHAINS = false;
    bool AUTOSTART_TUTORIAL_ON_FIRST_LAUNCH = false;
    bool SELECT_CLUSTER = false;
    // No preset sets these; a developer does, for a while.
    bool DISPLAY_NATIVE_ADS_DEBUG = false;
    bool CACHE_ASSETS = false;
    bool SHOW_RPC_ERROR_DETAILS = false;
    bool ENABLE_ADMIN_TOOLS = false;
    std::optional<LocaleCodes> LOCALE;
};

/// What is fixed for a build: `AppParams::PRESET.SHUFFLE_ANSWERS`.
class AppParams {
public:
    /// The one that the CMake option BRIVIO_PRESET names.
    static const Preset& PRESET;
    static constexpr bool IS_INTERNATIONAL = false;
    /// The configuration key of the web site's address.
    static constexpr auto APP_URL = "APP_URL";

    /// For tests and the pilot, before anything starts. The name is like "PRESET_DEV"; an unknown one throws.
    static void choosePreset(const QString& name);

    [[nodiscard]] static Ref<Version> VERSION();
};

} // namespace brivio
