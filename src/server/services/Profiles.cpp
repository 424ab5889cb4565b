/*
 * Puts together what the game shows of a player's record and of the best rated players. Both start
 * from one summary of name, avatar, rating and this week's medal. The full profile then adds the
 * ledger's counters and times, the place among all players and the open challenges, while the
 * ranking walks the accounts in falling order of rating and groups equal ones.
 */
#include "server/services/Profiles.h"

#include "game/model/StatCriteria.h"
#include "game/model/Week.h"
#include "server/store/Ledger.h"
#include "server/store/Presenter.h"
#include "server/store/Weeks.h"

namespace brivio::server::profiles {

namespace {

// Counts players, not places, so a tie can be cut: the 101st player is left out even with the
// rating of the 100th.
constexpr int rankedPlayers = 100;

Ref<PlayerProfileResult> summary(Context& context, const Account& account)
{
    auto profile = make<PlayerProfileResult>();
    profile->playerId = account.id;
    profile->setAvatar(*account.publicRecord());
    profile->eloRating = account.rating;
    const WeekRow week = weeks::load(context, account, Week::getStart(context.now(), context));
    profile->tournamentWeek = week.start;
    // Worked out from the best step so far and the ladder of that same week, so it can change
    // while the week runs.
    profile->tournamentWeekMedal = context.ladder().week(week.start)->getMedalWonFromBestStep(toRecord(week.bestStep));
    return profile;
}

void addCounts(PlayerProfileResult& profile, const Ledger& ledger, const Edition& edition)
{
    // The ledger counts in floating point and the profile's counts are whole numbers. The
    // qualifier narrows a counter to one cup or category.
    const auto count = [&](const char* criterion, const QString& qualifier = "") {
        return amf::toInt(ledger.counter(criterion, qualifier));
    };
    profile.gamesPlayed = count(StatCriteria::PLAY_GAMES);
    profile.headsupWon = count(StatCriteria::WIN_HEADSUP);
    profile.headsupLost = count(StatCriteria::LOSE_HEADSUP);
    profile.challengesWon = count(StatCriteria::WIN_CHALLENGES);
    profile.challengesLost = count(StatCriteria::LOSE_CHALLENGES);
    profile.winStreakRecord = count(StatCriteria::WIN_STREAK_RECORD);
    // The position in the list is the cup's number.
    for (const char* cup : {"0", "1", "2"})
        profile.medalsStats.push_back(count(StatCriteria::WIN_TOURNAMENT_MEDALS, cup));
    for (const auto& category : edition.categories) {
        // Inactive categories leave no gap: if the second of three is inactive, the third one's
        // wins and losses come second in the list.
        if (category->active) {
            profile.categoriesStats.push_back(
                {count(StatCriteria::WIN_CATEGORY, category->id), count(StatCriteria::LOSE_CATEGORY, category->id)});
        }
    }
}

void addTimes(PlayerProfileResult& profile, const Ledger& ledger)
{
    profile.bestTime = ledger.counter(StatCriteria::FINISH_TURN_FAST);
    profile.averageTime = ledger.counter(StatCriteria::AVERAGE_TURN_TIME);
    // The divisor is at least 1, so a player without turns does not divide by zero. With 5
    // timeouts in 40 turns this is 100 * 5 / 40 = 12.5.
    profile.timeoutPercentage =
        100 * ledger.counter(StatCriteria::TIMEOUT_TURNS) / std::max(ledger.counter(StatCriteria::PLAY_TURNS), 1.0);
}

} // namespace

Ref<PlayerProfileResult> full(Context& context, const QString& playerId)
{
    const Ledger ledger(context, playerId);
    auto profile = summary(context, ledger.account);
    addCounts(*profile, ledger, context.edition());
    addTimes(*profile, ledger);
    // Counts only strictly higher ratings, so the best player has rank 0 and equals share a rank,
    // the same numbering as in globalRanking.
    profile->globalRank = accounts::countRatedAbove(context, ledger.account.rating);
    profile->totalNumPlayers = accounts::count(context);
    profile->challenges = Presenter(context).challenges(games::openBy(context, Mode::Challenge, playerId));
    return profile;
}

RefList<GlobalRank> globalRanking(Context& context)
{
    RefList<GlobalRank> ranking;
    // The place goes up with each player, not each group: ratings 1500, 1500 and 1400 get ranks 0,
    // 0 and 2.
    for (int place = 0; const Account& account : accounts::bestRated(context, rankedPlayers)) {
        // Comparing with the latest group is enough because bestRated sorts by rating, which puts
        // equals side by side. The test for an empty list must come first, as there is no last
        // group yet.
        if (ranking.empty() || ranking.back()->players.front()->eloRating != account.rating)
            ranking.emplace_back(make<GlobalRank>())->rank = place;
        // The two lists run in step: the same index is the same player in both.
        ranking.back()->players.push_back(account.publicRecord());
        ranking.back()->profilesResults.push_back(summary(context, account));
        ++place;
    }
    return ranking;
}

} // namespace brivio::server::profiles
