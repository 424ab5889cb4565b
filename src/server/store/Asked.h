#pragma once

#include "server/Context.h"

namespace brivio::server::asked {

/// A player's record keeps the questions asked most lately, so that it stays small however long they play; the
/// ones it forgets were asked longest ago, and are the next to come again anyway.
constexpr int mostRemembered = 3000;

/// The questions that a player has been asked, by id.
[[nodiscard]] Familiarities load(Context& context, const QString& playerId);
/// A game's questions for the player who opens it: the ones of these themes that they know least.
[[nodiscard]] std::vector<QString> drawFor(Context& context, const QString& playerId,
                                           const std::vector<QString>& themeIds, const std::vector<int>& difficulties);
/// Counts one more asking of each, now.
void record(Context& context, const QString& playerId, const std::vector<QString>& questionIds);

} // namespace brivio::server::asked
