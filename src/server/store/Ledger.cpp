/*
 * Loads one player's account, counters and unlocked achievements into memory, changes them there,
 * and writes them back in save(). The ticket methods take the ticket count and the start of
 * regeneration as one balance, let the rules from regen() work out a new one, and store both
 * halves together. The counting methods pass a finished turn or game to the tracker first, then
 * add statistics of their own that build on the counters it has just updated. A ledger dropped
 * without save() leaves the stored rows as they were.
 */
#include "server/store/Ledger.h"

#include "game/model/StatCriteria.h"
#include "server/Refusal.h"

namespace brivio::server {

namespace {

// A double holds the exact sum of two ints, such as 2147483647 + 1 = 2147483648, where int
// addition would overflow, which is undefined. amf::toInt() then brings it back to an int.
int saturatedSum(int one, int other)
{
    return amf::toInt(static_cast<double>(one) + other);
}

} // namespace

Ledger::Ledger(Context& context, const QString& playerId)
    : account(accounts::load(context, playerId))
    , tracker(context)
    , context_(context)
{
    // The definitions must be in place before loadUnlocks(), which looks up each stored id in them
    // and would otherwise find none.
    tracker.definitions = context.edition().achievements;
    loadCounters();
    loadUnlocks();
    // Below the cap with no regeneration, as after the cap was raised, a player would never get another ticket.
    if (!account.regenStartedAt && account.tickets < regen().regenMax())
        account.regenStartedAt = context.now();
    // A regeneration dated later than now, by a clock that has since stepped back, starts now rather than then.
    if (account.regenStartedAt && *account.regenStartedAt > context.now())
        account.regenStartedAt = context.now();
}

void Ledger::loadCounters()
{
    for (const auto& row : context_.database.query(
             "SELECT criterion, qualifier, progress FROM counters WHERE player_id = ?", {account.id})) {
        // Each stored value has the same index as its counter. save() compares the two by index,
        // so counters may be appended to the tracker but not reordered or removed.
        storedProgress_.push_back(fromCell<double>(row[2]));
        tracker.counters.push_back(make<PlayerStatCriteriaProgress>(fromCell<QString>(row[0]),
                                                                    fromCell<QString>(row[1]), storedProgress_.back()));
    }
}

void Ledger::loadUnlocks()
{
    for (const auto& row :
         context_.database.query("SELECT achievement_id, unlocked_at FROM unlocks WHERE player_id = ?", {account.id})) {
        const auto id = fromCell<QString>(row[0]);
        // An unlock whose achievement is not among this edition's definitions is left out of the
        // tracker. Its row stays, since save() only inserts unlocks.
        if (const auto definition = findFirst(tracker.definitions, hasId(id))) {
            const auto& unlock = tracker.completed.emplace_back(make<PlayerAchievement>(definition));
            unlock->id = id;
            unlock->createdAt = fromCell<Date>(row[1]);
        }
    }
}

void Ledger::addCoins(int coins)
{
    // A negative amount takes coins away without looking at the balance; payCoins() checks that
    // before it calls this.
    account.coins = saturatedSum(account.coins, coins);
}

void Ledger::earnCoins(int coins)
{
    addCoins(coins);
    if (coins > 0)
        tracker.updateCriteria(StatCriteria::EARN_COINS, coins);
}

void Ledger::payCoins(int coins)
{
    // The check comes before the change, so a refused payment leaves the coins alone. With 50
    // coins a price of 50 passes and leaves 0, while 51 is refused.
    require(account.coins >= coins, BackendError::NOT_ENOUGH_COINS);
    addCoins(-coins);
}

int Ledger::availableTickets() const
{
    return regen().getAvailableTickets(balance(), context_.now());
}

void Ledger::addTickets(int count)
{
    if (count > 0)
        setBalance(regen().credit(balance(), count, context_.now()));
}

void Ledger::consumeTickets(int count, Date at)
{
    // The tickets are taken as of the caller's moment, not the present one that addTickets() uses.
    if (count > 0)
        setBalance(regen().consume(balance(), count, at));
}

void Ledger::setPremium(bool isPremium)
{
    if (isPremium == account.isPremium)
        return;
    // The cycles so far were earned at the old pace.
    const int available = availableTickets();
    // The flag changes only after the available tickets were counted, because regen() reads it and
    // would apply the new pace to the old cycles.
    account.isPremium = isPremium;
    // Regeneration begins afresh under the new rules. With 3 tickets and a new cap of 5 it starts
    // now; with 5 or more it has no start, as nothing is left to regenerate.
    setBalance({available, available < regen().regenMax() ? OptionalDate(context_.now()) : std::nullopt});
}

EloRating Ledger::rating() const
{
    return EloRating({account.rating, account.bestRating, amf::toInt(counter(StatCriteria::PLAY_TURNS))}, context_);
}

void Ledger::changeRating(int change)
{
    // The best rating never falls. From 1200 with a best of 1250, a change of +30 gives 1230 and
    // keeps 1250, while +60 gives 1260 for both.
    account.rating += change;
    account.bestRating = std::max(account.bestRating, account.rating);
}

double Ledger::counter(const QString& criterion, const QString& qualifier) const
{
    const auto found =
        findFirst(tracker.counters, [&](const auto& each) { return each->counts(criterion, qualifier); });
    // A missing counter and a negative progress both read as 0, so callers need not tell them
    // apart.
    return found ? std::max(found->progress, 0.0) : 0;
}

void Ledger::countTurn(const Turn& turn, const QString& themeId)
{
    tracker.finishedTurn(turn, themeId);
    if (!turn.endReached(context_)) {
        tracker.updateCriteria(StatCriteria::TIMEOUT_TURNS, 1);
        return;
    }
    // This turn must be counted before the mean is updated, as the count is the divisor below and
    // has to include it.
    tracker.updateCriteria(StatCriteria::FINISH_TURNS, 1);
    const double average = counter(StatCriteria::AVERAGE_TURN_TIME);
    // A running mean needs no stored sum: with a mean of 10 over 3 turns, a turn of 14 gives 10 +
    // (14 - 10) / 4 = 11. It is assigned directly because it can fall as well as rise.
    tracker.getOrCreateCounter(StatCriteria::AVERAGE_TURN_TIME)->progress =
        average + (turn.getTime(context_) - average) / counter(StatCriteria::FINISH_TURNS);
}

void Ledger::countGame(const Game& game, const TournamentWeek* week)
{
    tracker.finishedGame(game, account.publicRecord(), week);
    // The streak is read after the tracker has taken in this game, so the record is compared with
    // the current streak.
    tracker.updateCriteria(StatCriteria::WIN_STREAK_RECORD, counter(StatCriteria::WIN_STREAK));
    // Another kind of game makes the cast null, and a game without a loser has a null loser;
    // neither counts as a loss.
    const auto* duel = dynamic_cast<const TwoPlayersGame*>(&game);
    if (duel && duel->loser && duel->loser->id == account.id)
        countLoss(*duel);
}

void Ledger::countLoss(const TwoPlayersGame& game)
{
    const bool isHeadsUp = dynamic_cast<const HeadsUpGame*>(&game);
    tracker.updateCriteria(isHeadsUp ? StatCriteria::LOSE_HEADSUP : StatCriteria::LOSE_CHALLENGES, 1);
    // The category is the counter's qualifier, so losses are kept apart for each one. The game
    // must have its theme and category set.
    tracker.updateCriteria(StatCriteria::LOSE_CATEGORY, 1, game.theme->category->id);
}

void Ledger::save()
{
    accounts::save(context_, account);
    for (std::size_t index = 0; index < tracker.counters.size(); ++index) {
        const auto& each = tracker.counters[index];
        // Writes just the counters that are new, with an index past the loaded values, or whose
        // progress differs from what was loaded.
        if (index >= storedProgress_.size() || each->progress != storedProgress_[index]) {
            context_.database.run("INSERT OR REPLACE INTO counters VALUES (?, ?, ?, ?)", account.id, each->criteria,
                                  each->miscValue, each->progress);
        }
    }
    for (const auto& unlock : tracker.unlocked) {
        // An unlock that already has a row keeps it, along with its first date.
        context_.database.run("INSERT OR IGNORE INTO unlocks VALUES (?, ?, ?)", account.id, unlock->achievement->id,
                              context_.now());
    }
}

TicketsRegen Ledger::regen() const
{
    // Built anew at each call, so that it follows the premium flag as it stands at that moment.
    return TicketsRegen::configured(account.isPremium, context_);
}

TicketBalance Ledger::balance() const
{
    return {account.tickets, account.regenStartedAt};
}

void Ledger::setBalance(const TicketBalance& balance)
{
    account.tickets = balance.tickets;
    account.regenStartedAt = balance.regenStartedAt;
}

} // namespace brivio::server
