/*
 * Sends the player's challenge requests to the backend through the inherited ask and tell, naming
 * the remote method by string. The three list calls begin with requireCurrentUser, while creating
 * and picking up a challenge go straight to ask. Only the player's own challenges are fetched
 * incrementally, from a date kept in Cache.
 */
#include "game/service/ChallengeService.h"

#include "game/cache/Cache.h"
#include "game/service/UpdateDates.h"

namespace brivio {

void ChallengeService::getChallengeList(ListCallback onSuccess, FailureCallback onFailure, bool inForeground,
                                        bool waitForServerUpdate)
{
    requireCurrentUser("ChallengeService.getChallengeList");
    ask(listLoad(SERVICE, waitForServerUpdate ? "getUpdatedChallengeList" : "getChallengeList", inForeground), {},
        onSuccess, onFailure);
}

void ChallengeService::updateChallengeList()
{
    // No callbacks are passed, so the caller hears neither success nor failure.
    requireCurrentUser("ChallengeService.updateChallengeList");
    tell({SERVICE, "updateChallengeList", Queue::BackgroundCancellable, Handler::Background}, {});
}

void ChallengeService::getPlayerChallenges(ListCallback onSuccess, FailureCallback onFailure, bool inForeground)
{
    requireCurrentUser("ChallengeService.getPlayerChallenges");
    // thenRememberDate takes the server time now, before the request leaves, and stores it only
    // after onSuccess has run. Asked at 10:00 and answered at 10:01, the next call starts from
    // 10:00 and misses nothing in between. A failure leaves the old date.
    ask(listLoad(SERVICE, "getPlayerChallenges", inForeground), {Cache::playerChallengesLastUpdate.get()},
        thenRememberDate(Cache::playerChallengesLastUpdate, onSuccess), onFailure);
}

void ChallengeService::createChallenge(const Ref<Theme>& theme, int stake, GameCallback onSuccess,
                                       FailureCallback onFailure)
{
    // The theme must not be null, as its id is read here.
    ask({SERVICE, "createChallenge"}, {theme->id, stake}, onSuccess, onFailure);
}

void ChallengeService::pickUpChallenge(const Ref<ChallengeGame>& challenge, GameCallback onSuccess,
                                       FailureCallback onFailure)
{
    ask({SERVICE, "pickUpChallenge"}, {challenge->id}, onSuccess, onFailure);
}

} // namespace brivio
