/*
 * Sorts friends by the cup or championship they are playing and keeps the medal counts of a
 * player's week. Both player lists come from playersWhere, which differs only in the test it is
 * given and skips rankings without a player.
 */
#include "game/model/PlayerTournamentWeek.h"

namespace brivio {

namespace {

RefList<Player> playersWhere(const RefList<FriendTournamentRankingResult>& rankings, const auto& matches)
{
    RefList<Player> players;
    for (const auto& ranking : rankings) {
        if (ranking && ranking->player && matches(*ranking))
            players.push_back(ranking->player);
    }
    return players;
}

} // namespace

FriendTournamentRankingResult::FriendTournamentRankingResult(Ref<Player> player, Ref<TournamentStep> step)
    : player(std::move(player))
    , step(std::move(step))
{
}

bool FriendTournamentRankingResult::isPlayingChampionship(int cup, int championship) const
{
    // isPlayingCup also makes sure that there is a step, so it has to stand before the access to
    // step.
    return isPlayingCup(cup) && step->championship == championship;
}

PlayerTournamentWeek::PlayerTournamentWeek(OptionalDate weekStartDate)
    : weekStartDate(weekStartDate)
{
}

RefList<Player> PlayerTournamentWeek::getPlayersInCup(int cup) const
{
    return playersWhere(rankings, [&](const auto& ranking) { return ranking.isPlayingCup(cup); });
}

RefList<Player> PlayerTournamentWeek::getPlayersInChampionship(int cup, int championship) const
{
    return playersWhere(rankings,
                        [&](const auto& ranking) { return ranking.isPlayingChampionship(cup, championship); });
}

int PlayerTournamentWeek::getBestMedal() const
{
    // Searches from the highest medal down: counts of 0, 2, 0 give 1, and without any medal the
    // loop ends at -1.
    int medal = MEDAL_COUNT - 1;
    while (medal >= 0 && itemAt(wonMedals, medal) <= 0)
        --medal;
    return medal;
}

QString PlayerTournamentWeek::toString() const
{
    return runtime::format("<PlayerTournamentWeek[{0}, bestStep:{1}, wonMedals:{2}]>", weekStartDate, bestStep,
                           joined(wonMedals));
}

void PlayerTournamentWeek::wonMedal(int medal)
{
    if (medal < 0 || medal >= MEDAL_COUNT)
        return;
    // Read the old count before the list is cleared. From 0, 2, 0, winning medal 1 gives 0, 3, 0,
    // while winning medal 2 gives 0, 0, 1.
    const int count = itemAt(wonMedals, medal) + 1;
    wonMedals.assign(MEDAL_COUNT, 0);
    wonMedals[medal] = count;
}

} // namespace brivio
