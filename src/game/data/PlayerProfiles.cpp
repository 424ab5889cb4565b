/*
 * Keeps player profiles in memory by player id and merges in what friend lists, tournament
 * rankings and the backend report. Partial updates edit the stored profile in place, creating it
 * when needed, while updateProfile() replaces it whole. Profiles are shared, so whoever holds one
 * sees later edits but not a replacement.
 */
#include "game/data/PlayerProfiles.h"

#include "game/backend/ServerDate.h"
#include "game/data/Categories.h"
#include "game/data/GameData.h"
#include "game/data/Tournaments.h"
#include "game/model/Week.h"
#include "game/service/AppService.h"

#include <QHash>

namespace brivio {

namespace {

// Nothing here removes an entry, so profiles outlast a logout.
QHash<QString, Ref<PlayerProfileResult>> profiles;

Ref<PlayerProfileResult> emptyProfile(const QString& playerId)
{
    const auto week = Tournaments::currentWeek();
    auto profile = make<PlayerProfileResult>();
    profile->isEmpty = true;
    profile->playerId = playerId;
    // The lists are sized to the categories and the week's cups, so code that indexes them by
    // either finds zeros. Without a current week there are no medal entries.
    profile->categoriesStats.assign(Categories::categories().size(), {0, 0});
    profile->medalsStats.assign(week ? week->getCupsNumber() : 0, 0);
    return profile;
}

PlayerProfileResult& profileWithAvatarOf(const Player& player)
{
    const auto profile = PlayerProfiles::getProfile(player.id);
    profile->setAvatar(player);
    // Cleared once the avatar is known, even if the statistics are still the zeros of
    // emptyProfile().
    profile->isEmpty = false;
    // The reference outlives the local pointer because the map owns the profile too.
    return *profile;
}

} // namespace

Ref<PlayerProfileResult> PlayerProfiles::getProfile(const QString& playerId, bool create)
{
    if (create && !profiles.contains(playerId))
        updateProfile(emptyProfile(playerId));
    // An id that is not in the map gives null, which happens only when `create` is false.
    return profiles.value(playerId);
}

int PlayerProfiles::getCurrentWeekMedal(const Ref<Player>& player)
{
    const auto profile = player ? getProfile(player->id, false) : nullptr;
    // A medal counts only in its own week: one stored last week gives -1, as does an unknown
    // player.
    return profile && profile->tournamentWeek == Week::getStart(ServerDate::get()) ? profile->tournamentWeekMedal : -1;
}

void PlayerProfiles::updateFriends(const RefList<FriendData>& friends)
{
    for (const auto& data : friends)
        profileWithAvatarOf(*data->toPlayer()).eloRating = data->eloRating;
}

void PlayerProfiles::updateFriendsFromTournaments(const RefList<FriendTournamentRankingResult>& rankings)
{
    const auto week = Tournaments::currentWeek();
    for (const auto& ranking : rankings) {
        if (!ranking || !ranking->player)
            continue;
        auto& profile = profileWithAvatarOf(*ranking->player);
        profile.tournamentWeek = Week::getStart(ServerDate::get());
        // The medal is derived from the step reached, which needs the current week's data; without
        // it the player shows none.
        profile.tournamentWeekMedal = week ? week->getMedalWonFromBestStep(ranking->step) : -1;
    }
}

void PlayerProfiles::updateProfilesFromTournamentWeek(const Ref<GlobalRank>& rank)
{
    if (!rank)
        return;
    for (const auto& summary : rank->profilesResults) {
        auto& profile = profileWithAvatarOf(*summary->player());
        profile.tournamentWeek = summary->tournamentWeek;
        profile.tournamentWeekMedal = summary->tournamentWeekMedal;
    }
}

void PlayerProfiles::updateSelfPlayer()
{
    if (!GameData::player)
        return;
    const auto profile = getProfile(GameData::player->id);
    profile->setAvatar(*GameData::player);
    profile->eloRating = GameData::player->eloRating;
    // The player's own week and medal come from Tournaments rather than from a ranking.
    profile->tournamentWeek = Tournaments::currentPlayerWeek()->weekStartDate;
    profile->tournamentWeekMedal = Tournaments::getPlayerMedal();
}

void PlayerProfiles::updateProfile(const Ref<PlayerProfileResult>& profile)
{
    profiles.insert(profile->playerId, profile);
}

void PlayerProfiles::load(const Ref<Player>& player, ResultCallback<Ref<PlayerProfileResult>> onLoaded,
                          FailureCallback onFailure)
{
    AppService::getPlayerProfile(
        player,
        [onLoaded = std::move(onLoaded)](const Ref<PlayerProfileResult>& profile) {
            // Stored first, so getProfile() already returns the fetched profile inside the
            // callback.
            updateProfile(profile);
            callIfSet(onLoaded, profile);
        },
        std::move(onFailure));
}

} // namespace brivio
