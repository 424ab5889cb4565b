#pragma once

#include "server/rpc/Method.h"
#include "server/store/Accounts.h"
#include "server/store/Games.h"

// What several services ask of their arguments. Each refuses the call when it does not hold.

namespace brivio::server {

[[nodiscard]] int callersSeat(const Call& call, const GameRow& game);
[[nodiscard]] int seatOfCallersTurn(const Call& call, const GameRow& game, const QString& turnId);
/// A player who exists and is not the caller.
[[nodiscard]] Account someoneElse(const Call& call, std::optional<Account> found);
[[nodiscard]] Ref<Theme> activeTheme(const Call& call, const QString& themeId);
/// The theme must be free or bought.
void requirePlayable(Call& call, const QString& themeId);
/// An id as a device sends it: the server's own, or a social network's, a few dozen characters at most.
constexpr qsizetype longestId = 64;
/// The friends lists that a device sends ids from: the social network's list is read up to a thousand entries.
constexpr std::size_t mostFriends = 1000;
/// A list of ids that a device sends: no longer than its lists, each no longer than an id.
void requireIds(const std::vector<QString>& ids, std::size_t most = mostFriends);
/// The caller must have the tickets that a turn of this mode costs, before a game in which that turn is charged.
void requireTicketsFor(Call& call, const Game& mode);

using TurnSaver = void (*)(Call&, GameRow&, int seat, const Run&);

/// The arguments of both saveTurn methods. First-time answers feed no statistic here, and are dropped.
template<TurnSaver save>
void saveTurn(Call& call, const QString& turnId, const std::vector<Date>& questionTimes,
              const std::vector<Date>& answerTimes, const std::vector<QString>& answerTypes,
              const std::vector<int>& scores, Date finishedAt, const std::optional<amf::Array>&)
{
    const Run run{questionTimes, answerTimes, answerTypes, scores, finishedAt};
    require(run.isPlausible(), BackendError::INVALID_REQUEST_PARAMETERS);
    GameRow game = games::loadByTurn(call, turnId);
    save(call, game, seatOfCallersTurn(call, game, turnId), run);
}

} // namespace brivio::server
