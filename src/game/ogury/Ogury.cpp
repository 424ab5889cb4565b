/*
 * Starts the ad extension once and turns its status events into the callbacks of the waiting
 * requests. start() creates the shared context, which stays null where the platform lacks support;
 * serveAd() queues its callbacks and calls the extension, and onStatus() later empties the queue.
 */
#include "game/ogury/Ogury.h"

#include "platform/kits/ExtensionContext.h"
#include "platform/runtime/Device.h"

namespace brivio {

using kits::ExtensionContext;

namespace {

struct Request {
    Callback onSuccess;
    Callback onFailure;
};

bool initialized = false;
std::shared_ptr<ExtensionContext> context;
/// Statuses name no request, so the next one answers them all.
std::vector<Request> waiting;

void onStatus(const ExtensionContext::Status& status)
{
    // The list is emptied before any callback runs, so a callback may call serveAd() again: its
    // request waits for the next status instead of changing the list being walked.
    for (const Request& request : std::exchange(waiting, {})) {
        if (status.code == "OguryEvent.AdServed") {
            Ogury::log("Ad served succesfully.");
            callIfSet(request.onSuccess);
        } else if (status.code == "OguryEvent.NoAd") {
            Ogury::log("No ad to be served.");
            callIfSet(request.onFailure);
        } else {
            Ogury::log("Unknown event : [" + status.code + "] " + status.level);
        }
    }
}

} // namespace

bool Ogury::isSupported()
{
    return runtime::Device::current().manufacturer.contains("android", Qt::CaseInsensitive);
}

bool Ogury::isInitialized()
{
    return initialized;
}

void Ogury::start()
{
    if (std::exchange(initialized, true))
        return log("Ogury is already initialized. Aborting.");
    if (isSupported())
        context = ExtensionContext::create(ExtensionContext::INTERSTITIAL_NETWORK);
    if (!context)
        return log("Ogury is not supported on this platform.");
    log("Starting Ogury ...");
    context->addEventListener(ExtensionContext::STATUS, runtime::forever(), onStatus);
    context->call("ogury_Start");
    log("Ogury started.");
}

void Ogury::serveAd(Callback onSuccess, Callback onFailure)
{
    if (!initialized)
        return log("Ogury is not initialized! Aborting.");
    if (!context)
        return log("Ogury is not supported on this platform. Aborting.");
    log("Trying to serve an interstitial ad ...");
    // Queued before the call, so that a status raised during it already finds the request.
    waiting.push_back({std::move(onSuccess), std::move(onFailure)});
    context->call("ogury_ServeAd");
}

} // namespace brivio
