#pragma once

#include "platform/amf/Value.h"
#include "platform/runtime/EventDispatcher.h"

namespace kits {

/// A stand-in for a phone's push service. It hands out a token that stays the same on this device, and receives only
/// what is given to deliver().
class PushClient : public runtime::EventDispatcher {
public:
    /// With the token.
    static constexpr runtime::EventType<QString> PERMISSION_GIVEN_WITH_TOKEN{"Push.PermissionGivenWithToken"};
    /// With the reason.
    static constexpr runtime::EventType<QString> PERMISSION_REFUSED{"Push.PermissionRefused"};
    /// With the payload.
    static constexpr runtime::EventType<amf::Value> RECEIVED{"Push.Received"};

    [[nodiscard]] static PushClient& instance();

    /// On the phones only.
    [[nodiscard]] static bool isSupported();
    /// Empty while not registered.
    [[nodiscard]] const QString& token() const { return token_; }

    /// Pushes are held back until this is called.
    void deviceReady();
    void registerForPush();
    void unregister() { token_.clear(); }

    /// How the user answers the request for permission.
    void setPermissionGiven(bool isGiven) { isPermissionGiven_ = isGiven; }
    void deliver(const amf::Map& payload);

private:
    void answerRegistration();

    bool isPermissionGiven_ = true;
    bool isReady_ = false;
    QString token_;
    std::vector<amf::Map> heldPushes_;
};

} // namespace kits
