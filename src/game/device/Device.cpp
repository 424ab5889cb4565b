/*
 * Works out the device's type, system and model from what the runtime reports, and keeps them for
 * later questions. initDeviceType() must run first, since the other methods read the type or the
 * info that it stores.
 */
#include "game/device/Device.h"

#include "platform/runtime/Device.h"
#include "platform/runtime/Logger.h"

#include <QRegularExpression>

namespace brivio {

namespace {

const runtime::Logger logger{"Device"};

QString iosModel(const QString& identifier)
{
    static const std::vector<std::pair<const char*, QStringList>> models{
        {"iPhone 1", {"iPhone1,1"}},
        {"iPhone 3G", {"iPhone1,2"}},
        {"iPhone 3GS", {"iPhone2,1"}},
        {"iPhone 4", {"iPhone3,1", "iPhone3,2", "iPhone3,3"}},
        {"iPhone 4S", {"iPhone4,1"}},
        {"iPhone 5", {"iPhone5,1", "iPhone5,2"}},
        {"iPhone 5C", {"iPhone5,3", "iPhone5,4"}},
        {"iPhone 5S", {"iPhone6,1", "iPhone6,2"}},
        {"iPhone 6 Plus", {"iPhone7,1"}},
        {"iPhone 6", {"iPhone7,2"}},
        {"iPad 1", {"iPad1,1"}},
        {"iPad 2", {"iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4"}},
        {"iPad Mini 1", {"iPad2,5", "iPad2,6", "iPad2,7"}},
        {"iPad 3", {"iPad3,1", "iPad3,2", "iPad3,3"}},
        {"iPad 4", {"iPad3,4", "iPad3,5", "iPad3,6"}},
        {"iPad Air", {"iPad4,1", "iPad4,2"}},
        {"iPad Mini 2", {"iPad4,4", "iPad4,5", "iPad4,6"}},
        {"iPad Mini 3", {"iPad4,7", "iPad4,8", "iPad4,9"}},
        {"iPad Air 2", {"iPad5,3", "iPad5,4"}},
        {"iPod 1", {"iPod1,1"}},
        {"iPod 2", {"iPod2,1"}},
        {"iPod 3", {"iPod3,1"}},
        {"iPod 4", {"iPod4,1"}},
        {"iPod 5", {"iPod5,1"}},
    };
    for (const auto& [model, identifiers] : models) {
        // Identifiers must match exactly, so hardware that is not in the table comes out as
        // unknown.
        if (identifiers.contains(identifier))
            return model;
    }
    return Device::DEVICE_UNKNOWN;
}

/// The system text ends in the hardware's identifier.
DeviceInfo iosInfo(const QString& system)
{
    // Extra spaces are collapsed first, so that the last word is really the identifier. "iPhone OS
    // 9.1 iPhone7,2" gives the system "iPhone OS 9.1" and the model "iPhone 6".
    const QString words = system.simplified();
    return {words.section(' ', 0, -2), iosModel(words.section(' ', -1))};
}

QString detectType(const runtime::Device& device)
{
    if (device.manufacturer.contains("android", Qt::CaseInsensitive))
        return Device::DEVICE_ANDROID;
    if (device.manufacturer.contains("ios", Qt::CaseInsensitive))
        return Device::DEVICE_IOS;
    // Reached only when the manufacturer names neither platform; a debug application id or a
    // simulator is then enough.
    const bool isDebug = device.applicationId.contains("debug") || device.kind == runtime::DeviceKind::Simulator;
    return isDebug ? Device::DEVICE_DEBUG_SIMULATOR : Device::DEVICE_UNKNOWN;
}

} // namespace

void Device::initDeviceType()
{
    deviceType_ = detectType(runtime::Device::current());
    // The type has to be set before this call, which branches on it.
    deviceInfo_ = getDeviceInfo();
    logger.info("{0}", deviceInfo_);
}

DeviceInfo Device::getDeviceInfo()
{
    const auto& device = runtime::Device::current();
    if (isIos())
        return iosInfo(device.os);
    // Without a mobile platform, the type stands in for both the system and the model.
    return isAndroid() ? DeviceInfo{device.os, device.model} : DeviceInfo{deviceType_, deviceType_};
}

OptionalText Device::getOsVersion()
{
    // At least one dot is required, so "Android 4.4.2" gives "4.4.2", while "Android 10" gives
    // nothing. The first match in the text is taken.
    static const QRegularExpression version(R"([0-9]+(\.[0-9]+)+)");
    const auto match = version.match(deviceInfo_.os);
    return match.hasMatch() ? OptionalText(match.captured()) : std::nullopt;
}

} // namespace brivio
