/*
 * Describes the device the program presents itself as. Device::of() joins a fixed identity for the
 * kind with the screen size given and the languages of the host. The rest of the program reads the
 * result through Device::current(), which starts out as a desktop.
 */
#include "platform/runtime/Device.h"

#include <QLocale>
#include <QSysInfo>

#include <array>

namespace runtime {

namespace {

struct Identity {
    const char* manufacturer;
    // Null stands for the host's own kernel version.
    const char* os;
    const char* model;
};

// Looked up by the number of the DeviceKind, so the order must match that enum.
constexpr std::array<Identity, 4> identities{{
    {"Desktop", nullptr, "Desktop"},
    {"Android Linux", "Linux 4.4.0", "Android phone"},
    {"Apple iOS", "iPhone OS 10.3 iPhone7,2", "iPhone7,2"},
    {"Simulator", nullptr, "Simulator"},
}};

/// The picture stands for the screen of a phone, so gestures measured in inches keep their share of it.
constexpr double screenWidthInInches = 2;

QStringList environmentLanguages()
{
    QStringList languages = QLocale::system().uiLanguages();
    // "C" is the locale of a system with no language set; English takes its place if nothing else
    // is left.
    languages.removeAll("C");
    return languages.isEmpty() ? QStringList{"en"} : languages;
}

} // namespace

Device Device::of(DeviceKind kind, QSize screenSize)
{
    const Identity& identity = identities.at(static_cast<int>(kind));
    // Held upright whatever the input: 800 by 600 becomes 600 by 800, and the dpi is then 600 / 2
    // = 300.
    const QSize portrait = screenSize.width() > screenSize.height() ? screenSize.transposed() : screenSize;
    return {
        .kind = kind,
        .manufacturer = identity.manufacturer,
        .os = identity.os ? identity.os : "Linux " + QSysInfo::kernelVersion(),
        .model = identity.model,
        .runtimeVersion = QString("Qt ") + qVersion(),
        .screenSize = portrait,
        .dpi = portrait.width() / screenWidthInInches,
        .languages = environmentLanguages(),
        .hardwareAddresses = kind == DeviceKind::Android ? QStringList{"", "02:00:00:00:00:00"} : QStringList(),
    };
}

bool Device::isTablet() const
{
    constexpr double narrowestTabletInInches = 3.5;
    // A device as of() makes it is never a tablet: at 600 wide and 300 dpi the limit is 1050. Only
    // a dpi set apart from the width can change that.
    return screenSize.width() >= narrowestTabletInInches * dpi;
}

// The reference can be written to, and a change is seen by every later reader.
Device& Device::current()
{
    static Device device = of(DeviceKind::Desktop);
    return device;
}

} // namespace runtime
