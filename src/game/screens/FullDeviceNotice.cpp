#include "game/screens/FullDeviceNotice.h"

#include "game/controls/dialogs/AlertCustom.h"
#include "game/localization/LocalizedStrings.h"
#include "game/localization/getLS.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Timer.h"

#include <atomic>

namespace brivio {

namespace {

std::atomic<bool> isTold = false;

/// A refusal in the first steps of a launch waits for the game's texts.
void show()
{
    if (!LocalizedStrings::has("DEVICE_FULL_MESSAGE")) {
        runtime::Timer::after(std::chrono::seconds(1), runtime::forever(), show);
        return;
    }
    AlertBlue::show(getLSMarkup("DEVICE_FULL_MESSAGE"), {.title = getLS("DEVICE_FULL_TITLE")});
}

/// Only the game's own files concern the player. The alert waits for the loop, so that no write shows it halfway.
void writeRefused(const QString& path)
{
    if (path.startsWith(runtime::Storage::folder() + '/') && !isTold.exchange(true))
        runtime::post(runtime::forever(), show);
}

} // namespace

void FullDeviceNotice::init()
{
    isTold = false;
    runtime::Storage::setRefusalListener(writeRefused);
}

} // namespace brivio
