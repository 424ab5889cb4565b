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

    /// Throws runtime::Error, with one line that names the variable, for a bad value.
    [[nodiscard]] static Deployment fromEnvironment();
    /// The settings in force: the defaults until the program's start assigns others.
    [[nodiscard]] static Deployment& current();
};

} // namespace brivio
