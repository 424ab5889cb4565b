/*
 * Holds the sign-in state and the reported achievements in memory, and announces each outcome
 * through a posted event.
 */
#include "platform/kits/GameCenter.h"

#include "platform/runtime/Device.h"
#include "platform/runtime/Timer.h"

namespace kits {

GameCenter& GameCenter::instance()
{
    static GameCenter kit;
    return kit;
}

bool GameCenter::isSupported()
{
    return runtime::Device::current().kind == runtime::DeviceKind::Ios;
}

void GameCenter::authenticateLocalPlayer()
{
    runtime::post(this, [this] {
        // Read when the posted function runs, so a change made after the request can still decide
        // it.
        isAuthenticated_ = acceptsPlayer_;
        dispatchEventWith(isAuthenticated_ ? AUTHENTICATED : AUTHENTICATION_FAILED);
    });
}

void GameCenter::reportAchievement(const QString& id, double fraction)
{
    // The latest fraction wins, even if it is lower.
    reported_[id] = fraction;
    runtime::post(this, [this] { dispatchEventWith(ACHIEVEMENT_REPORTED); });
}

} // namespace kits
