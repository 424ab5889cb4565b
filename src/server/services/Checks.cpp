/*
 * Holds the checks that services make before they act. They refuse the call instead of returning a
 * failure, so code after them can rely on what they tested, and the stricter ones start from the
 * simpler.
 */
#include "server/services/Checks.h"

#include "server/store/Ledger.h"

namespace brivio::server {

int callersSeat(const Call& call, const GameRow& game)
{
    return orRefuse(game.seatOf(call.playerId), BackendError::REQUEST_NOT_ALLOWED);
}

int seatOfCallersTurn(const Call& call, const GameRow& game, const QString& turnId)
{
    const int seat = callersSeat(call, game);
    // Compared with the caller's own seat only, so the opponent's turn in the same game is
    // refused.
    require(game.turns[seat].id == turnId, BackendError::REQUEST_NOT_ALLOWED);
    return seat;
}

Account someoneElse(const Call& call, std::optional<Account> found)
{
    require(found && found->id != call.playerId, BackendError::USER_UNKNOWN);
    return std::move(*found);
}

Ref<Theme> activeTheme(const Call& call, const QString& themeId)
{
    auto theme = call.edition().findTheme(themeId);
    require(theme && theme->active, BackendError::THEME_DOESNT_EXIST);
    return theme;
}

void requireIds(const std::vector<QString>& ids, std::size_t most)
{
    // The count is tested first, so the ids of an overlong list are not gone through. An empty
    // list passes.
    require(ids.size() <= most && std::ranges::all_of(ids, [](const QString& id) { return id.size() <= longestId; }),
            BackendError::INVALID_REQUEST_PARAMETERS);
}

void requirePlayable(Call& call, const QString& themeId)
{
    // An unknown or inactive theme is refused here, before its price is read; a free one skips the
    // lookup below.
    if (activeTheme(call, themeId)->price > 0) {
        require(std::ranges::count(accounts::boughtThemes(call, call.playerId), themeId) > 0,
                BackendError::REQUEST_NOT_ALLOWED);
    }
}

void requireTicketsFor(Call& call, const Game& mode)
{
    // The turn is charged when it is saved, which is never refused: a player who has played it keeps it.
    require(Ledger(call, call.playerId).availableTickets() >= mode.getFee(call), BackendError::NOT_ENOUGH_TICKETS);
}

} // namespace brivio::server
