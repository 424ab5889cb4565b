/*
 * Keeps the device's type and description in static members, so the whole process shares one copy.
 */
#pragma once

#include "game/model/Types.h"

namespace brivio {

struct DeviceInfo {
    QString os;
    QString model;

    [[nodiscard]] QString toString() const { return "OS : " + os + ". Model : " + model; }
};

/// What kind of device runs the game.
class Device {
public:
    static constexpr auto DEVICE_IOS = "iOS";
    static constexpr auto DEVICE_ANDROID = "Android";
    static constexpr auto DEVICE_DEBUG_SIMULATOR = "Debug (simulator)";
    static constexpr auto DEVICE_UNKNOWN = "Unknown";

    static void initDeviceType();

    // Gives a reference to the shared string itself, so a caller that needs the value of this
    // moment has to copy it.
    [[nodiscard]] static const QString& deviceType() { return deviceType_; }
    [[nodiscard]] static const DeviceInfo& deviceInfo() { return deviceInfo_; }
    [[nodiscard]] static bool isIos() { return deviceType_ == DEVICE_IOS; }
    [[nodiscard]] static bool isAndroid() { return deviceType_ == DEVICE_ANDROID; }
    [[nodiscard]] static bool isDebug() { return deviceType_ == DEVICE_DEBUG_SIMULATOR; }
    /// Asks the device again.
    [[nodiscard]] static DeviceInfo getDeviceInfo();
    [[nodiscard]] static OptionalText getOsVersion();

private:
    // While this holds its first value, isIos(), isAndroid() and isDebug() all answer false, so
    // code that branches on them needs a path for none of the three.
    static inline QString deviceType_ = DEVICE_UNKNOWN;
    static inline DeviceInfo deviceInfo_;
};

} // namespace brivio
