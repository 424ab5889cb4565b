/*
 * Lists, creates and picks up challenges. Creating and picking up first look for a lock that the
 * caller holds and has not used, and answer with that game, so a repeated request neither needs
 * the tickets again nor locks a second game. In these checks seat 0 is the creator's and seat 1
 * that of the player who picks the challenge up.
 */
#include "server/play/Challenges.h"
#include "server/services/Checks.h"
#include "server/services/Services.h"
#include "server/store/Presenter.h"

namespace brivio::server {

namespace {

/// Whether the caller got the lock from a call whose answer may have been lost: they have not asked for the questions.
bool holdsUnusedLock(const Call& call, const GameRow& game, int seat)
{
    // Empty ratings are the sign that the turn has not begun: getGameplayData fills them for the
    // seat that asks.
    return !game.finishedAt && game.lockedBy == seat && game.turns[seat].playerId == call.playerId
        && game.turns[seat].ratingsShown.empty();
}

RefList<ChallengeGame> getChallengeList(Call& call)
{
    return Presenter(call).challenges(challenges::offerTo(call, call.playerId));
}

/// The list is never stale.
void updateChallengeList(Call&) { }

RefList<ChallengeGame> getPlayerChallenges(Call& call, OptionalDate since)
{
    return Presenter(call, call.playerId).challenges(games::listed(call, Mode::Challenge, call.playerId, since));
}

Ref<ChallengeGame> createChallenge(Call& call, const QString& themeId, int stake)
{
    requirePlayable(call, themeId);
    // The last stake is taken as the highest, so the setting must not be empty and must be in
    // rising order.
    require(stake > 0 && stake <= call.getInts("CHALLENGES_STAKES").back(), BackendError::INVALID_REQUEST_PARAMETERS);
    // The search goes back by one lock time, and a game found there must also match in theme and
    // stake to be given again.
    const Date earliestLock = call.now() - call.getSeconds("CHALLENGE_LOCK_SECONDS");
    for (const GameRow& game : games::listed(call, Mode::Challenge, call.playerId, earliestLock)) {
        if (holdsUnusedLock(call, game, 0) && game.themeId == themeId && game.stake == stake)
            return Presenter(call).challenge(game);
    }
    requireTicketsFor(call, ChallengeGame());
    return Presenter(call).challenge(challenges::create(call, call.playerId, themeId, stake));
}

Ref<ChallengeGame> pickUpChallenge(Call& call, const QString& challengeId)
{
    GameRow game = games::load(call, challengeId);
    if (!holdsUnusedLock(call, game, 1)) {
        requireTicketsFor(call, ChallengeGame());
        challenges::take(call, game, call.playerId);
    }
    return Presenter(call, call.playerId).challenge(game);
}

} // namespace

// Two remote names share getChallengeList, so the one for updates gives the whole list as well.
Service challengeService()
{
    return {
        method<getChallengeList>("getChallengeList"),
        method<getChallengeList>("getUpdatedChallengeList"),
        method<updateChallengeList>("updateChallengeList"),
        method<getPlayerChallenges>("getPlayerChallenges"),
        method<createChallenge>("createChallenge", Access::SignedIn, Effect::Writes),
        method<pickUpChallenge>("pickUpChallenge", Access::SignedIn, Effect::Writes),
    };
}

} // namespace brivio::server
