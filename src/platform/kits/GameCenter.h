#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <QString>
#include <map>

namespace kits {

/// A stand-in for the game service of iOS: it keeps what is reported, and sends it nowhere.
class GameCenter : public runtime::EventDispatcher {
public:
    static constexpr runtime::EventType<> AUTHENTICATED{"GameCenter.Authenticated"};
    static constexpr runtime::EventType<> AUTHENTICATION_FAILED{"GameCenter.AuthenticationFailed"};
    static constexpr runtime::EventType<> ACHIEVEMENT_REPORTED{"GameCenter.AchievementReported"};

    [[nodiscard]] static GameCenter& instance();

    [[nodiscard]] static bool isSupported();
    [[nodiscard]] bool isAuthenticated() const { return isAuthenticated_; }
    /// The last fraction reported for each achievement.
    [[nodiscard]] const std::map<QString, double>& reported() const { return reported_; }

    void authenticateLocalPlayer();
    /// The fraction is from 0 to 1. No completion banner is shown.
    void reportAchievement(const QString& id, double fraction);

    /// Whether the next authentication succeeds.
    void setAcceptsPlayer(bool accepts) { acceptsPlayer_ = accepts; }

private:
    bool acceptsPlayer_ = true;
    bool isAuthenticated_ = false;
    std::map<QString, double> reported_;
};

} // namespace kits
