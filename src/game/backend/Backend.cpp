/*
 * Keeps the server's origin and the pause gate in state shared by all requests. A call that
 * arrives while paused is queued, and resume() sends the queue through the same gate.
 */
#include "game/backend/Backend.h"

#include "game/model/RecordTypes.h"
#include "platform/runtime/Logger.h"

#include <utility>

namespace brivio {

namespace {

const runtime::Logger logger{"Backend"};

bool isInitialized = false;
QString serverOrigin;
bool paused = false;
std::vector<Callback> heldCalls;

} // namespace

void Backend::init(const QString& server)
{
    if (std::exchange(isInitialized, true)) {
        logger.warn("Backend is already initialized.");
        return;
    }
    registerRecordTypes();
    setServer(server);
}

void Backend::setServer(const QString& server)
{
    serverOrigin = server.startsWith("https://") ? server : "http://" + server;
}

QString Backend::origin()
{
    return serverOrigin;
}

bool Backend::isPaused()
{
    return paused;
}

void Backend::pause()
{
    paused = true;
}

void Backend::resume()
{
    paused = false;
    // The queue is emptied before the loop, so if one call pauses again, the remaining ones go
    // into a fresh queue, not the one being walked.
    for (auto& call : std::exchange(heldCalls, {}))
        callOrEnqueueIfPaused(std::move(call));
}

void Backend::callOrEnqueueIfPaused(Callback call)
{
    if (paused)
        heldCalls.push_back(std::move(call));
    else
        runtime::guarded(call);
}

} // namespace brivio
