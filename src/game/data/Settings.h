#pragma once

namespace brivio {

/// The switches of the settings screen, kept for the device.
class Settings {
public:
    enum Setting { ENABLE_SOUNDS, ENABLE_NOTIFICATIONS };

    static constexpr bool SOUNDS_DEFAULT = true;
    static constexpr bool NOTIFICATIONS_DEFAULT = true;

    [[nodiscard]] static bool soundsEnabled();
    [[nodiscard]] static bool notificationsEnabled();
    static void saveSetting(Setting setting, bool isOn);
};

} // namespace brivio
