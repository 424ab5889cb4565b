#pragma once

// The style families of the controls that have only a few styles each.

namespace brivio {

struct HeadersTheme {
    /// Design pixels.
    static constexpr int DEFAULT_HEIGHT = 88;

    static constexpr auto LOGO = "Header.Logo";
    static constexpr auto ALERT_BLUE = "Header.Alert.Blue";
    static constexpr auto ALERT_ORANGE = "Header.Alert.Orange";
    static constexpr auto NO_HEADER = "Header.NoHeader";

    static void init();
};

struct TabBarsTheme {
    // For toggle buttons.
    static constexpr auto HOME_MENU_HEADS_UPS = "Tabs.HomeMenu.HeadsUps";
    static constexpr auto HOME_MENU_CHALLENGES = "Tabs.HomeMenu.Challenges";
    static constexpr auto HOME_MENU_TOURNAMENTS = "Tabs.HomeMenu.Tournaments";
    // For a tab bar.
    static constexpr auto RANKINGS = "Tabs.Rankings";

    static void init();
};

struct AlertsTheme {
    static constexpr auto BLUE_HEADER = "Alerts.BlueHeader";
    static constexpr auto ORANGE_HEADER = "Alerts.OrangeHeader";
    static constexpr auto TUTORIAL_HEADER = "Alerts.TutorialHeader";
    static constexpr auto TUTORIAL_NO_HEADER = "Alerts.TutorialNoHeader";

    static void init();
};

struct TextInputsTheme {
    static void init();
};

struct ToggleSwitchTheme {
    static void init();
};

struct CalloutsTheme {
    static void init();
};

} // namespace brivio
