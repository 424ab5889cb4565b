#pragma once

#include <QSize>
#include <QStringList>

namespace runtime {

enum class DeviceKind { Desktop, Android, Ios, Simulator };

/// What the runtime reports about the device that it runs on, or stands in for.
struct Device {
    DeviceKind kind = DeviceKind::Desktop;
    /// Holds "Android" or "iOS" on those devices.
    QString manufacturer;
    /// The system and its version; on iOS also the model.
    QString os;
    QString model;
    QString runtimeVersion;
    QString applicationId;
    /// In device pixels, portrait.
    QSize screenSize;
    double dpi = 0;
    /// The preferred languages as tags such as "fr-FR", best first. Never empty.
    QStringList languages;
    /// One for each network interface; empty for an interface without one.
    QStringList hardwareAddresses;

    [[nodiscard]] bool isPhoneOrTablet() const { return kind == DeviceKind::Android || kind == DeviceKind::Ios; }
    /// By the size of the screen.
    [[nodiscard]] bool isTablet() const;

    [[nodiscard]] bool isPhone() const { return kind == DeviceKind::Android || kind == DeviceKind::Ios; }

    /// A device of this kind and screen size, with the languages of the environment.
    [[nodiscard]] static Device of(DeviceKind kind, QSize screenSize = {640, 960});

    /// The device in use. Whoever starts the application sets it; a test may change it.
    [[nodiscard]] static Device& current();
};

} // namespace runtime
