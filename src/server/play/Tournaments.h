#pragma once

#include "server/store/Games.h"
#include "server/store/Weeks.h"

/// The weekly ladder. In each game the player sits first, against the recorded turns of house players.
namespace brivio::server::tournaments {

/// The week that the player is in. One that has ended stays theirs until they close it.
[[nodiscard]] WeekRow currentWeek(Context& context, const QString& playerId);
/// Moves the player on to the week of the calendar, and returns their week that began at `start`.
WeekRow closeWeek(Context& context, const QString& playerId, Date start);
/// The game entered last, unless its step has since left the ladder.
[[nodiscard]] std::optional<GameRow> lastGame(Context& context, const WeekRow& week);

/// Refuses any step but the player's next, and a player who lacks the tickets.
GameRow enter(Context& context, const QString& playerId, const Step& step, Date enteredAt);
void play(Context& context, GameRow& game, const Run& run);
/// Ends as lost a game that was started and left. Returns whether there was one.
bool loseAbandoned(Context& context, const WeekRow& week);

} // namespace brivio::server::tournaments
