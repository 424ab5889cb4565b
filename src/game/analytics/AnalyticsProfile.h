#pragma once

#include "game/model/Types.h"

namespace brivio {

/// Puts together the properties of the signed-in player's analytics profile, and remembers which were sent.
class AnalyticsProfile {
public:
    [[nodiscard]] amf::Map takeSignInProperties(const QString& email, bool isNewAccount);
    /// The balances, the friend count and the favourite themes, where they differ from those last taken.
    [[nodiscard]] amf::Map takeChanges();

    [[nodiscard]] static QString accountType();
    /// Names, gender and age; none without a loaded Facebook profile.
    [[nodiscard]] static amf::Map facebookProperties();

private:
    int lastCoinsBalance_ = 0;
    int lastTicketsBalance_ = 0;
    int lastFriendsAmount_ = 0;
    std::optional<RefList<Theme>> lastFavouriteThemes_;
};

} // namespace brivio
