#pragma once

#include "server/store/Accounts.h"

namespace brivio::server::profiles {

/// A player's statistics, place and open challenges.
[[nodiscard]] Ref<PlayerProfileResult> full(Context& context, const QString& playerId);
/// The best players by rating. Equal ratings share a place.
[[nodiscard]] RefList<GlobalRank> globalRanking(Context& context);

} // namespace brivio::server::profiles
