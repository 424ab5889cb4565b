/*
 * Registers a console target, a file target, both or neither, as the preset's two switches say,
 * and keeps hold of the file target so that dispose can close it.
 */
#include "game/logging/Logging.h"

#include "game/AppParams.h"
#include "game/logging/FileTarget.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Locale.h"
#include "platform/runtime/Storage.h"

namespace brivio {

namespace {

// Shared with the logger, and null unless init has set up logging to a file, in which case dispose
// has nothing to do.
std::shared_ptr<FileTarget> fileTarget;

QString logFolder()
{
    const auto kind = runtime::Device::current().kind;
    if (kind == runtime::DeviceKind::Ios)
        return runtime::Storage::documentsFolder();
    const bool isAndroid = kind == runtime::DeviceKind::Android;
    return (isAndroid ? runtime::Storage::documentsFolder() : runtime::Storage::folder()) + "/Brivio";
}

} // namespace

void Logging::init()
{
    if (AppParams::PRESET.LOG_TO_CONSOLE)
        runtime::Logger::addTarget(std::make_shared<runtime::ConsoleLogTarget>());
    if (AppParams::PRESET.LOG_TO_FILE) {
        // The name goes down to the second, so that launches normally get a file each.
        const QString launch = runtime::formatDate(runtime::Clock::now(), "yyyy-MM-dd.HH-mm-ss");
        fileTarget = std::make_shared<FileTarget>(logFolder() + "/Brivio." + launch + ".txt");
        runtime::Logger::addTarget(fileTarget);
    }
}

void Logging::dispose()
{
    if (fileTarget)
        fileTarget->close();
}

} // namespace brivio
