#pragma once

#include "platform/runtime/Device.h"

#include <optional>

namespace brivio {

/// The deployment settings. This is the only place that reads the environment.
struct Deployment {
    /// BRIVIO_SERVER: the backend as host[:port], optionally after "https://". Empty for the preset's own server.
    QString server;
    /// BRIVIO_DATA_DIR: this device's storage.
    QString dataFolder;
    /// BRIVIO_DEVICE: what the runtime reports.
    runtime::DeviceKind device = runtime::DeviceKind::Desktop;
    /// BRIVIO_SCREEN: the screen in device pixels, when it is not to follow the monitor.
    std::optional<QSize> screenSize;
    /// BRIVIO_ANALYTICS_TOKEN and BRIVIO_ANALYTICS_DEV_TOKEN: the production and the development analytics project.
    QString analyticsToken = "local-production";
    QString analyticsDevToken = "local-development";
    /// BRIVIO_APP_ID_IOS and BRIVIO_APP_ID_ANDROID: the game in the two stores.
    QString appIdIos = "0";
    QString appIdAndroid = "com.brivio.game";

    /// Throws runtime::Error, with one line that names the variable, for a bad value.
    [[nodiscard]] static Deployment fromEnvironment();
    /// Puts settings in force, and gives the runtime its storage and its device.
    static void apply(const Deployment& deployment, QSize defaultScreenSize);
    /// The settings in force: the defaults until the program's start assigns others.
    [[nodiscard]] static Deployment& current();
};

} // namespace brivio
