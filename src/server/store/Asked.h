#pragma once

#include "server/Context.h"

namespace brivio::server::asked {

/// A player's record keeps the questions shown most lately, so that it stays small however long they play; the ones
/// it forgets were shown longest ago, and are the next to come again anyway.
constexpr int mostRemembered = 3000;

/// The questions that a player has been shown, by id.
[[nodiscard]] Familiarities load(Context& context, const QString& playerId);
/// A game's questions for its players: the ones of these themes that the people among them were shown least, together,
/// and among the never shown, first those that wait in none of their turns still to be played. House players count for
/// nothing.
[[nodiscard]] std::vector<QString> drawFor(Context& context, const std::vector<QString>& playerIds,
                                           const std::vector<QString>& themeIds, const std::vector<int>& difficulties);
/// Counts one more showing of each, now.
void record(Context& context, const QString& playerId, const std::vector<QString>& questionIds);
/// Counts what a player's turn displayed of a game's questions: its first `displayed` positions, on a list that
/// starts over when a turn outlasts it. Nothing is kept for house players.
void recordShown(Context& context, const QString& playerId, const std::vector<QString>& gameQuestionIds,
                 std::size_t displayed);

} // namespace brivio::server::asked
