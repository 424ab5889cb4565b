#pragma once

#include "game/model/AchievementTracker.h"
#include "game/model/EloRating.h"
#include "game/model/TicketsRegen.h"
#include "server/store/Accounts.h"

namespace brivio::server {

/// One player's coins, tickets, rating, counters and achievements, changed by the rules that the device uses.
/// It works on a copy: save it before anything else reads or changes that player.
class Ledger {
public:
    Ledger(Context& context, const QString& playerId);

    void addCoins(int coins);
    /// Coins that also count as earned.
    void earnCoins(int coins);
    /// Refuses the call when the player has too few.
    void payCoins(int coins);

    [[nodiscard]] int availableTickets() const;
    void addTickets(int count);
    void consumeTickets(int count, Date at);
    void setPremium(bool isPremium);

    [[nodiscard]] EloRating rating() const;
    void changeRating(int change);

    [[nodiscard]] double counter(const QString& criterion, const QString& qualifier = "") const;
    /// These two count what the device counts, and the statistics that only the server keeps.
    void countTurn(const Turn& turn, const QString& themeId);
    void countGame(const Game& game, const TournamentWeek* week = nullptr);

    void save();

    Account account;
    AchievementTracker tracker;

private:
    void loadCounters();
    void loadUnlocks();
    void countLoss(const TwoPlayersGame& game);
    [[nodiscard]] TicketsRegen regen() const;
    [[nodiscard]] TicketBalance balance() const;
    void setBalance(const TicketBalance& balance);

    Context& context_;
    std::vector<double> storedProgress_;
};

} // namespace brivio::server
