#pragma once

#include "server/store/Games.h"

/// Series of games between two players. The first seat picks the theme and plays; the second finishes the game and
/// opens the next one, so the seats swap. A pair has one series at a time.
namespace brivio::server::headsups {

[[nodiscard]] bool haveSeries(Context& context, const QString& playerId, const QString& otherId);

/// The first or the next game of the pair's series. Refuses when it is not this player's to open.
GameRow open(Context& context, const QString& playerId, const QString& opponentId, const QString& themeId);
/// A game that a stranger will join once its first turn is played.
GameRow openForAnyone(Context& context, const QString& playerId, const QString& themeId);
[[nodiscard]] std::optional<GameRow> joinAny(Context& context, const QString& playerId);

void play(Context& context, GameRow& game, int seat, const Run& run);
void giveUp(Context& context, const QString& playerId, const QString& opponentId);

/// A house player answers the game, and opens the next one.
void actOnDue(Context& context, GameRow& game);

} // namespace brivio::server::headsups
