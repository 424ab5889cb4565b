/*
 * Sorts the player and their friends by rating and caches the result along with the player's
 * displayed rank. A change of rating arrives through the listener that init() adds:
 * onRatingChanged reads from the old ranking who was overtaken, rebuilds the ranking, then
 * announces one friend and passes the ids of all overtaken ones to AppService. The rank queries
 * read the cached ranking, so they answer for the last rebuild and not for ratings changed since.
 */
#include "game/data/FriendsRanking.h"

#include "game/App.h"
#include "game/cache/Cache.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/service/AppService.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"FriendsRanking"};

// Kept in memory only. Until setFriendsProfiles has run, updateRankings ranks the player alone.
RefList<FriendData> friendsProfiles;

RefList<Player> rankings()
{
    // A ranking left in the cache is hidden while nobody is signed in.
    return GameData::player ? Cache::rankings.get() : RefList<Player>();
}

/// From the stored ranking, which still holds the player's old rating. The highest placed come first.
RefList<Player> overtakenFriends(int gain)
{
    const auto ranked = rankings();
    const int own = FriendsRanking::getRank(GameData::player);
    RefList<Player> overtaken;
    // Nobody is overtaken when the player is not in the stored ranking or the rating did not rise.
    if (own < 0 || gain <= 0)
        return overtaken;

    // This is the new rating, so rating - gain is the old one. Take a gain of 20 to 1020 and a
    // stored ranking of 1015, 1005, the player at 1000, and a friend at 1000. The first loop finds
    // the friend who was level, the second goes up through 1005 and 1015. Inserting at the front
    // gives 1015, 1005, 1000. A friend at 1020 would only be level now and does not count.
    const int rating = GameData::player->eloRating;
    for (int rank = own + 1; rank < std::ssize(ranked) && ranked[rank]->eloRating == rating - gain; ++rank) {
        logger.info("\t-> {0} overtaken (ex-aequo, elo rating : {1})", ranked[rank]->name(), ranked[rank]->eloRating);
        overtaken.insert(overtaken.begin(), ranked[rank]);
    }
    for (int rank = own - 1; rank >= 0 && ranked[rank]->eloRating < rating; --rank) {
        logger.info("\t-> {0} overtaken (elo rating : {1})", ranked[rank]->name(), ranked[rank]->eloRating);
        overtaken.insert(overtaken.begin(), ranked[rank]);
    }
    logger.info("Player overtook {0} friends after gaining {1} elo rating.", overtaken.size(), gain);
    return overtaken;
}

// Expects at least one overtaken friend, since it falls back to the first.
Ref<Player> friendToAnnounce(const RefList<Player>& overtaken)
{
    using Test = bool (*)(const Ref<Player>&);
    static const std::pair<const char*, Test> tiers[] = {
        {"a Facebook friend the player is playing with",
         [](const Ref<Player>& each) { return HeadsUps::isPlayingWith(each->id); }},
        {"a Facebook friend",
         [](const Ref<Player>& each) { return each->fbID && Friends::getPlayingFbFriendWithFbId(*each->fbID); }},
        {"a Facebook player", [](const Ref<Player>& each) { return each->isFacebookPlayer(); }},
    };
    // Each tier searches the whole list before the next is tried, so a lower placed Facebook
    // friend is chosen over a higher placed simple player.
    for (const auto& [description, test] : tiers) {
        if (auto best = findFirst(overtaken, test)) {
            logger.info("Best overtaken friend is {0} : {1}", description, best);
            return best;
        }
    }
    logger.info("Best overtaken friend is a simple player : {0}", overtaken.front());
    return overtaken.front();
}

void onRatingChanged(int diff)
{
    const auto overtaken = overtakenFriends(diff);
    // Must follow overtakenFriends, which needs the old ranking, and precede the event, which
    // carries the new ranks.
    FriendsRanking::updateRankings();
    if (overtaken.empty())
        return;

    const auto announced = friendToAnnounce(overtaken);
    App::dispatchEventWith(AppEvent::JOSTLED_RANKING_FRIEND,
                           {announced, FriendsRanking::getRank(GameData::player), FriendsRanking::getRank(announced)});
    logger.info("Notifying all of them ...");
    QStringList ids;
    for (const auto& each : overtaken)
        ids << each->id;
    AppService::friendsJostled(ids);
}

} // namespace

void FriendsRanking::init()
{
    App::addEventListener(AppEvent::ELO_RATING_CHANGED, onRatingChanged);
}

void FriendsRanking::setFriendsProfiles(const RefList<FriendData>& friends)
{
    friendsProfiles = friends;
    logger.info("Updated friends profiles ({0} friends).", friends.size());
    updateRankings();
}

void FriendsRanking::updateRankings()
{
    if (!GameData::player) {
        logger.info("No current player. Aborting.");
        return;
    }
    // The player goes in first, so as to stay ahead of the friends of equal rating.
    RefList<Player> ranked{GameData::player->toFriendData()->toPlayer()};
    for (const auto& profile : friendsProfiles)
        ranked.push_back(profile->toPlayer());
    // Stable, so that friends of equal rating also keep the order in which they came.
    std::ranges::stable_sort(ranked, std::greater(), &Player::eloRating);
    // Stored before the rank is worked out, because getRank and getRankToDisplay read the cached
    // ranking.
    Cache::rankings.put(ranked);
    Cache::lastRank.put(getRankToDisplay(getRank(GameData::player)));
    logger.info("Rankings updated and cached (cached player rank : {0}).", getPlayerRankToDisplay());
    App::dispatchEventWith(AppEvent::RANKINGS_UPDATED);
}

int FriendsRanking::getRank(const Ref<Player>& player)
{
    return indexWhere(rankings(), equivalentTo(player));
}

int FriendsRanking::getRankToDisplay(int rank)
{
    const auto player = getPlayerAtRank(rank);
    // With ratings 1200, 1100, 1100 and 1000, rank 2 gives 1, the first place with 1100. A rank
    // outside the list has no player, so nothing matches and the result is -1.
    return indexWhere(rankings(), [&](const auto& each) { return player && each->eloRating == player->eloRating; });
}

int FriendsRanking::getPlayerRankToDisplay()
{
    // Gives the rank stored by the last rebuild instead of working it out again, or -1 if none was
    // stored.
    return GameData::player ? Cache::lastRank.get().value_or(-1) : -1;
}

int FriendsRanking::getCount()
{
    const auto ranked = rankings();
    return ranked.empty() ? -1 : static_cast<int>(ranked.size());
}

Ref<Player> FriendsRanking::getPlayerAtRank(int rank)
{
    return itemAt(rankings(), rank);
}

} // namespace brivio
