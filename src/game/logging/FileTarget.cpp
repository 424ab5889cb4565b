/*
 * Opens the log through the base class and at once writes a header of four lines, so that the
 * format and the program are known before the first entry.
 */
#include "game/logging/FileTarget.h"

#include "game/AppParams.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Locale.h"

namespace brivio {

FileTarget::FileTarget(const QString& path)
    : FileLogTarget(path)
{
    const auto& device = runtime::Device::current();
    const Date now = runtime::Clock::now();
    writeLine("#Version: 1.0");
    writeLine(runtime::format("#Software: Brivio v{0} (running in {1}, publisherID: {2} )", AppParams::VERSION(),
                              device.runtimeVersion, device.applicationId));
    // The fixed English locale and the capitals give the month one spelling on every device, such
    // as 5-MAR.
    writeLine(runtime::format("#Date: {0}.{1}", runtime::formatUtcDate(now, "d-MMM-yyyy H:m:s", "en-US").toUpper(),
                              now.time_since_epoch().count() % 1000));
    writeLine("#Fields: time x-method x-name x-comment");
}

} // namespace brivio
