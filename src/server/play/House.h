#pragma once

#include "server/store/Accounts.h"
#include "server/store/Games.h"

/// The players whom the server plays itself, so that one person alone has a full game.
namespace brivio::server::house {

/// Gives an account to each house player of the content whose name no person has taken.
void enrol(Context& context);

/// All of them, by the distance of their skill from a rating that is first moved by up to `spread`.
[[nodiscard]] std::vector<Account> closestTo(Context& context, int rating, int spread = 200);
/// A moment within the delays that a configuration key holds.
[[nodiscard]] Date nextMove(Context& context, const QString& delaysKey);
[[nodiscard]] QString pickTheme(Context& context);
/// A turn on the game's questions that ended no later than now.
[[nodiscard]] Run playTurn(Context& context, const GameRow& game, const Account& player);

} // namespace brivio::server::house
