#pragma once

#include "server/store/Games.h"

/// Games for a stake. A challenge is locked while its creator plays, open until someone takes it or it is overdue,
/// and locked again while the taker plays. Whoever lets a lock expire loses.
namespace brivio::server::challenges {

GameRow create(Context& context, const QString& playerId, const QString& themeId, int stake);
void take(Context& context, GameRow& game, const QString& playerId);
void play(Context& context, GameRow& game, int seat, const Run& run);

/// The challenges that a player can take, after the house has made up their number.
[[nodiscard]] std::vector<GameRow> offerTo(Context& context, const QString& playerId);

/// Closes an abandoned or overdue challenge, or has a house player take it.
void actOnDue(Context& context, GameRow& game);

} // namespace brivio::server::challenges
