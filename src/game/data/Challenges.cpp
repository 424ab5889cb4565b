/*
 * Keeps two cached lists, the challenges on offer and those the player takes part in, and files
 * each challenge by whether GameData::player plays in it. Challenges that the service returns
 * enter the lists through cache(). For create and pickUp, the lists and the coins change only on
 * success and before the caller's callback, which therefore sees the new state.
 */
#include "game/data/Challenges.h"

#include "game/cache/Cache.h"
#include "game/data/GameData.h"
#include "game/service/ChallengeService.h"

namespace brivio {

namespace {

void cacheAll(const RefList<ChallengeGame>& challenges)
{
    std::ranges::for_each(challenges, Challenges::cache);
}

} // namespace

RefList<ChallengeGame> Challenges::challenges()
{
    return Cache::challenges.get();
}

RefList<ChallengeGame> Challenges::playerChallenges()
{
    return Cache::playerChallenges.get();
}

Ref<ChallengeGame> Challenges::getFromCachedPlayerChallenges(const Ref<ChallengeGame>& challenge)
{
    return findFirst(playerChallenges(), equivalentTo(challenge));
}

ChallengeState Challenges::getState(const Ref<ChallengeGame>& challenge)
{
    using enum ChallengeState;
    const auto turn = challenge->getTurn(GameData::player);
    // A running challenge is WAITING or LOCKED by the player's turn alone. Once it is over, the
    // unfinished turn is tested before overdue(), so a challenge to which both apply is EXPIRED.
    if (!challenge->isFinished())
        return turn->isFinished() ? WAITING : LOCKED;
    if (!turn->isFinished())
        return EXPIRED;
    if (challenge->overdue())
        return OVERDUE;
    return turn->endReached() ? FINISHED : TIMEOUT;
}

void Challenges::cache(const Ref<ChallengeGame>& challenge)
{
    const bool isOwn = challenge->isPlaying(GameData::player);
    // A finished challenge whose results have been seen is erased below and not put back, which is
    // how it leaves the player's list.
    const bool isDone = isOwn && challenge->isFinished() && challenge->hasSeenResults(GameData::player);
    (isOwn ? Cache::playerChallenges : Cache::challenges).edit([&](auto& list) {
        // Drops the older equivalent copy, so that storing a challenge again replaces it; the new
        // copy goes to the end.
        eraseFirst(list, equivalentTo(challenge));
        if (!isDone)
            list.push_back(challenge);
    });
}

void Challenges::removeFromCache(const Ref<ChallengeGame>& challenge)
{
    for (auto* entry : {&Cache::challenges, &Cache::playerChallenges})
        entry->edit([&](auto& list) { eraseFirst(list, equivalentTo(challenge)); });
}

void Challenges::setChallenges(const RefList<ChallengeGame>& offered)
{
    // cache() only adds or replaces, so offers missing from the new list would stay without this.
    Cache::challenges.put({});
    cacheAll(offered);
}

void Challenges::updateChallenges(Callback onSuccess, FailureCallback onFailure, bool inForeground,
                                  bool waitForServerUpdate)
{
    ChallengeService::getChallengeList(storingThen(setChallenges, onSuccess), onFailure, inForeground,
                                       waitForServerUpdate);
}

void Challenges::updatePlayerChallenges(Callback onSuccess, FailureCallback onFailure, bool inForeground)
{
    // Unlike setChallenges, this does not empty the list first: challenges missing from the answer
    // stay cached.
    ChallengeService::getPlayerChallenges(storingThen(cacheAll, onSuccess), onFailure, inForeground);
}

void Challenges::create(const Ref<Theme>& theme, int stake, GameCallback onCreated, FailureCallback onFailure)
{
    ChallengeService::createChallenge(
        theme, stake,
        [stake, onCreated = std::move(onCreated)](const Ref<ChallengeGame>& challenge) {
            cache(challenge);
            GameData::spendCoins(stake);
            callIfSet(onCreated, challenge);
        },
        std::move(onFailure));
}

void Challenges::pickUp(const Ref<ChallengeGame>& challenge, GameCallback onPickedUp, FailureCallback onFailure)
{
    ChallengeService::pickUpChallenge(
        challenge,
        [onPickedUp = std::move(onPickedUp)](const Ref<ChallengeGame>& pickedUp) {
            // The challenge now belongs to the player's list, and cache() would leave the offered
            // copy in the other one.
            removeFromCache(pickedUp);
            cache(pickedUp);
            GameData::spendCoins(pickedUp->stake);
            callIfSet(onPickedUp, pickedUp);
        },
        std::move(onFailure));
}

} // namespace brivio
