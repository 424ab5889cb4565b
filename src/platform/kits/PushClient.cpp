/*
 * Registers for push messages and hands payloads to listeners as events. Both the answer to a
 * registration and a delivered payload go through runtime::post(), so listeners hear them after
 * the call that caused them. Payloads that come before deviceReady() wait in heldPushes_.
 */
#include "platform/kits/PushClient.h"

#include "platform/runtime/Device.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Timer.h"

#include <utility>

namespace kits {

namespace {

QString deviceToken()
{
    auto& store = runtime::LocalStore::open("kits.push");
    // Made on the first call only; later calls find the stored token.
    if (store.get("token").isNull()) {
        store.data()["token"] = "local-" + QString::number(runtime::Random::engine()(), 16);
        std::ignore = store.flush();
    }
    return store.get("token").toString();
}

} // namespace

PushClient& PushClient::instance()
{
    static PushClient kit;
    return kit;
}

bool PushClient::isSupported()
{
    return runtime::Device::current().isPhone();
}

void PushClient::deviceReady()
{
    isReady_ = true;
    // isReady_ has to be set by now, or deliver() would put each payload back on the list.
    for (const auto& payload : std::exchange(heldPushes_, {}))
        deliver(payload);
}

void PushClient::registerForPush()
{
    runtime::post(this, &PushClient::answerRegistration);
}

void PushClient::deliver(const amf::Map& payload)
{
    if (isReady_)
        runtime::post(this, [this, payload] { dispatchEventWith(RECEIVED, payload); });
    else
        heldPushes_.push_back(payload);
}

void PushClient::answerRegistration()
{
    // Read when the posted call runs, so a setPermissionGiven() straight after registerForPush()
    // still counts.
    if (!isPermissionGiven_) {
        dispatchEventWith(PERMISSION_REFUSED, "The user has refused push notifications.");
        return;
    }
    token_ = deviceToken();
    dispatchEventWith(PERMISSION_GIVEN_WITH_TOKEN, token_);
}

} // namespace kits
