#pragma once

#include "game/model/PrePlayerTest.h"

namespace brivio {

/// The A/B tests that are drawn once for the installation, at its first launch.
class PrePlayerTests {
public:
    static constexpr auto SUBSCRIPTION_TEST = "Test subscribe";
    /// Stands between the test's name and the group's name in a group id.
    static constexpr auto GROUP_PREFIX = "_::_";

    /// Needs the configuration. Weights that make no sense are reported, and leave the installation without a group.
    static void init();

    [[nodiscard]] static std::optional<QStringList> getSelectedGroupIDs();
    [[nodiscard]] static QStringList getNamesFromID(const QString& groupId) { return groupId.split(GROUP_PREFIX); }
    [[nodiscard]] static QString getSubscribeTestName() { return SUBSCRIPTION_TEST; }
    /// Null when none was drawn.
    [[nodiscard]] static const SubscriptionTestGroup* getSubscribeTestGroup();
};

} // namespace brivio
