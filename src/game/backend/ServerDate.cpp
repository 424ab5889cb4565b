/*
 * Keeps the server's time by storing the moment of process start and adding the time elapsed
 * since. Until a reference arrives, get() falls back on the device clock.
 */
#include "game/backend/ServerDate.h"

#include "game/utils/Dates.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"ServerDate"};

/// The server's date at the moment when the process started.
OptionalDate launchDate;

} // namespace

void ServerDate::setReference(OptionalDate serverNow)
{
    if (!serverNow)
        return;
    // Server time 12:00:10 after 10 s gives 12:00:00; get() at 25 s returns 12:00:25.
    launchDate = *serverNow - runtime::Clock::elapsed();
    logger.info("Date synced with the server : {0}", Dates::formatUTC(serverNow, "dd.MM.yyyy HH:mm:ss.SSS"));
}

bool ServerDate::hasReference()
{
    return launchDate.has_value();
}

Date ServerDate::get()
{
    return launchDate ? *launchDate + runtime::Clock::elapsed() : runtime::Clock::now();
}

} // namespace brivio
