#pragma once

#include "server/store/Accounts.h"

namespace brivio::server {

/// A row of `player_weeks`: how far one player got in one week's tournament.
struct WeekRow {
    QString playerId;
    Date start;
    /// The game entered last.
    std::optional<QString> gameId;
    Step bestStep;
    std::vector<int> medals{0, 0, 0};
};

namespace weeks {

/// An empty week for someone who did not play it.
[[nodiscard]] WeekRow load(Context& context, const Account& player, Date start);
void save(Context& context, const WeekRow& week);

} // namespace weeks

} // namespace brivio::server
