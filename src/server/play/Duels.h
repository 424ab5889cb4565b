#pragma once

#include "server/store/Games.h"

/// What heads-ups and challenges share. A device credits its own player at once and reports only the event, so each
/// amount is applied here on the very call that reports it. None of these saves the game.
namespace brivio::server::duels {

/// Records a turn, and settles the game if that ends it.
void play(Context& context, GameRow& game, int seat, const Run& run);
/// Pays and counts a finished game for a player who sees its results for the first time.
void collect(Context& context, GameRow& game, int seat);
/// Ends the game as lost by that player, whatever the turns say.
void forfeit(Context& context, GameRow& game, int seat);

} // namespace brivio::server::duels
