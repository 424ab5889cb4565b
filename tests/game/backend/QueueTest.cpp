/*
 * Pins down the order in which calls to the backend leave the device and what becomes of them when
 * the network, the server or the session fails. A foreground and a background queue each run one
 * call at a time, and persisted background calls are also stored per player until they are
 * answered or given up. The tests enqueue calls through the services, let the fake backend answer,
 * refuse or drop them, and then read the list of sent methods and the number still stored. Most
 * start with Ann signed in with her first token.
 */
#include "game/backend/Backend.h"
#include "game/cache/Cache.h"
#include "game/data/HeadsUps.h"
#include "game/request/RequestManager.h"
#include "game/request/StoredRequests.h"
#include "game/service/AppService.h"
#include "game/service/ChallengeService.h"
#include "game/service/GameService.h"
#include "game/service/UserService.h"
#include "game/support/GameFixture.h"

namespace brivio {

namespace {

using testing::ElementsAre;

class Queue : public SignedInFixture {
protected:
    // Counts the persisted calls a player still has in store. It also checks that the two cached
    // lists, requests and cancels, have the same length for that player, so each use guards that
    // pairing too.
    static int storedFor(const QString& playerId)
    {
        EXPECT_EQ(Cache::bgRequests.getFor(playerId).size(), Cache::bgCancels.getFor(playerId).size());
        return static_cast<int>(StoredRequests(playerId).all().size());
    }

    // Builds a fresh player object with the same id but another token, so a call that still
    // carried the old token would show it in its arguments.
    static void signInAgain(const QString& id)
    {
        const auto player = aPlayer(id);
        player->sessionToken = "new-token";
        signIn(player);
    }

    Ref<AppUpdateWithPlayerResult> updateOfAnn()
    {
        auto update = make<AppUpdateWithPlayerResult>();
        update->configs = sampleConfig();
        update->player = ann;
        update->friends = {aPlayer("cat")->toFriendData()};
        return update;
    }
};

// The first background call starts at once because nothing else runs. When it is answered,
// jostleQuestion stays back while getEmail is running, so the count remains 2. The callback of
// getEmail enqueues setPassword behind pickUpUsername, which was already waiting, and
// jostleQuestion goes last.
TEST_F(Queue, ForegroundCallsRunOneAtATimeAndAheadOfTheBackground)
{
    GameService::shakeThemes();
    GameService::jostleQuestion(1);
    UserService::getEmail([](const auto&) { UserService::setPassword("pass", {}, {}); }, {});
    UserService::pickUpUsername("zed", {}, {});
    EXPECT_EQ(backend.sent(), "shakeThemes getEmail");
    backend.answer({}, 0);
    EXPECT_EQ(backend.count(), 2);
    for (int call = 0; call < 4; ++call)
        backend.answer();
    EXPECT_EQ(backend.sent(), "shakeThemes getEmail pickUpUsername setPassword jostleQuestion");
    EXPECT_EQ(storedFor("ann"), 0);
}

// The call is stored under the player's id, and its token is filled in for the new session. It was
// saved before shakeThemes was asked for, so it goes first, and shakeThemes is the one still
// stored after the answer.
TEST_F(Queue, APersistedCallSurvivesARestartAndGoesFirstWithTheNewToken)
{
    inEarlierLaunch([this] {
        const auto game = aHeadsUp("game", {ann, bob});
        play(*game, {9000});
        GameService::saveTurn(game->turns[0], {make<QuestionAnsweredForTheFirstTime>("q1", "C")});
        CacheManager::flushAll();
    });
    signInAgain("ann");
    GameService::shakeThemes();

    const auto args = backend.call().args;
    EXPECT_EQ(joined(args, " ").section(' ', 0, 2), "ann new-token game/ann");
    EXPECT_EQ(args.at(7), at(9000));
    EXPECT_EQ(args.at(8).toString(), "<QuestionAnsweredForTheFirstTime[questionId:q1, answerType:C]>");
    backend.answer();
    EXPECT_EQ(backend.sent(), "saveTurn shakeThemes");
    EXPECT_EQ(storedFor("ann"), 1);
}

TEST_F(Queue, APersistedCallOutlastsNetworkErrorsButNotFourRefusals)
{
    GameService::shakeThemes();
    GameService::jostleQuestion(1);
    // Odd attempts lose the connection and even ones get a 503; both are sent again after exactly
    // 5000 ms. For attempt 1 the count is still 1 after 4999 ms and becomes 2 one millisecond
    // later. Six failures thus lead to a seventh sending.
    for (int attempt = 1; attempt <= 6; ++attempt) {
        attempt % 2 ? backend.dropConnection() : backend.respond({503});
        wait(4999);
        EXPECT_EQ(backend.count(), attempt);
        wait(1);
    }
    // Refusals are counted apart from the network errors above. The call is tried again without a
    // wait after the first three, and the fourth removes it from the store, which lets
    // jostleQuestion go.
    for (int attempt = 0; attempt < 4; ++attempt) {
        EXPECT_EQ(backend.call().method, "GameService/shakeThemes");
        backend.refuse(BackendError::SERVER_ERROR);
    }
    EXPECT_EQ(backend.call().method, "GameService/jostleQuestion");
    EXPECT_EQ(storedFor("ann"), 1);
}

TEST_F(Queue, PersistedCallsWaitOutAMaintenanceWhileThePollPassesThem)
{
    GameService::shakeThemes();
    GameService::jostleQuestion(1);
    backend.refuse(42);
    AppService::finishedTutorial();
    // Five polls are more than the four refusals that would end a persisted call, yet all three
    // stored calls must survive them.
    for (int poll = 0; poll < 5; ++poll) {
        AppService::getMaintenanceUpdate({}, {});
        EXPECT_EQ(backend.call().method, "AppService/getAppUpdateWithPlayer");
        backend.refuse(42);
    }
    EXPECT_EQ(storedFor("ann"), 3);

    GameData::exitMaintenance();
    for (int call = 0; call < 3; ++call)
        backend.answer();
    // One shakeThemes and five polls fill positions 0 to 5 of the list, so position 6 is the first
    // call sent after the maintenance.
    EXPECT_EQ(backend.sent().section(' ', 6), "shakeThemes jostleQuestion finishedTutorial");
    EXPECT_EQ(storedFor("ann"), 0);
}

TEST_F(Queue, ACallThatMeetsARunningMaintenanceIsKept)
{
    GameService::shakeThemes();
    UserService::getEmail({}, {});
    // Without an index the refusal goes to getEmail, the latest call, and starts the maintenance.
    // The next line refuses shakeThemes, number 0, when the maintenance is already on. Only the
    // persisted call is sent again afterwards.
    backend.refuse(42);
    backend.refuse(42, {}, 0);
    EXPECT_EQ(backend.count(), 2);
    GameData::exitMaintenance();
    EXPECT_EQ(backend.sent(), "shakeThemes getEmail shakeThemes");
}

// Tokens are not fixed when a call is enqueued. The refused call and the one behind it both leave
// with the token of the later sign-in, ahead of the call made after it.
TEST_F(Queue, UnsentCallsTakeTheTokenOfTheNextSignIn)
{
    GameService::shakeThemes();
    GameService::jostleQuestion(1);
    backend.refuse(BackendError::INVALID_SESSION);
    ASSERT_FALSE(GameData::player);

    signInAgain("ann");
    AppService::finishedTutorial();
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(backend.call().args.at(1), "new-token");
        backend.answer();
    }
    EXPECT_EQ(backend.sent(), "shakeThemes shakeThemes jostleQuestion finishedTutorial");
}

// The refused call was sent with the first token, so its refusal says nothing about the present
// session. It is repeated with the new token instead of signing Ann out.
TEST_F(Queue, TheRefusalOfAnOldTokenDoesNotEndTheNewSession)
{
    GameService::shakeThemes();
    GameData::logout();
    signInAgain("ann");
    backend.refuse(BackendError::INVALID_SESSION);
    EXPECT_TRUE(GameData::isSignedIn());
    EXPECT_THAT(backend.call().args, ElementsAre("ann", "new-token"));
}

TEST_F(Queue, ACallIsReleasedForItsOwnerWhoeverIsSignedIn)
{
    GameService::shakeThemes();
    GameService::jostleQuestion(1);
    GameData::logout();
    backend.answer();
    EXPECT_EQ(storedFor("ann"), 1);

    signIn(ann);
    // This background call is not persisted and waits behind jostleQuestion. The sign-out drops
    // it, which is why it is missing from the final list, whereas Ann's persisted call is still
    // released when its answer comes under Bob.
    ChallengeService::updateChallengeList();
    GameData::logout();
    signIn(bob);
    AppService::finishedTutorial();
    backend.answer();
    EXPECT_EQ(storedFor("ann"), 0);
    EXPECT_EQ(storedFor("bob"), 1);
    EXPECT_THAT(backend.call().args, ElementsAre("bob", "token-bob"));
    EXPECT_EQ(backend.sent(), "shakeThemes jostleQuestion finishedTutorial");
}

TEST_F(Queue, ACallStillRunningIsNotRevivedBesideItself)
{
    GameService::shakeThemes();
    signIn(bob);
    AppService::finishedTutorial();
    // Ann's stored calls are taken up again here while shakeThemes still awaits its answer. It
    // must be recognised as running, or it would be sent twice. Bob's call stays in store for his
    // next sign-in.
    signIn(ann);
    GameService::jostleQuestion(1);
    backend.answer();
    backend.answer();
    EXPECT_EQ(backend.sent(), "shakeThemes jostleQuestion");
    EXPECT_EQ(storedFor("bob"), 1);
}

TEST_F(Queue, AnotherPlayersFailureNeitherSignsOutNorLosesTheCall)
{
    GameService::shakeThemes();
    GameData::logout();
    signIn(bob);
    backend.refuse(BackendError::INVALID_SESSION);
    EXPECT_EQ(GameData::player, bob);
    // Ann's call is not repeated while Bob is signed in; it waits in her store.
    EXPECT_EQ(backend.count(), 1);
    EXPECT_EQ(storedFor("ann"), 1);
}

TEST_F(Queue, ALateAnswerNeitherRevivesItsPlayerNorReachesTheNext)
{
    GameData::loadAppUpdate(onSuccess());
    HeadsUps::update(onSuccess(), onFailure(), true);
    GameData::logout();
    backend.answer(updateOfAnn(), 0);
    EXPECT_FALSE(GameData::player);
    EXPECT_FALSE(Backend::user);

    signIn(bob);
    backend.answer(amf::toValue(RefList<HeadsUpGame>{aHeadsUp("game", {ann, aPlayer("cat")})}), 1);
    EXPECT_TRUE(HeadsUps::headsUps().empty());
    // The date of the last update must stay unset as well, or Bob's next request would ask only
    // for changes since a list he never received.
    EXPECT_FALSE(Cache::gamesLastUpdate.get());
    EXPECT_TRUE(outcomes.isEmpty());
    UserService::getEmail({}, {});
    // The third call leaves at once, so the abandoned foreground update no longer blocks the
    // queue.
    EXPECT_EQ(backend.count(), 3);
}

TEST_F(Queue, CancellingTheForegroundDropsWhatWaitsAndLeavesTheRunningCall)
{
    UserService::getEmail(onSuccess(), onFailure());
    UserService::pickUpUsername("zed", onSuccess(), onFailure());
    RequestManager::cancelAllForegroundRequests();
    // It is sent beside getEmail, which is still running but no longer holds the queue. The second
    // cancellation silences this call, so only getEmail reports a success.
    AppService::getGlobalRankings(onSuccess(), onFailure());
    RequestManager::cancelAllForegroundRequests();
    backend.answer({}, 1);
    backend.answer({}, 0);
    wait(60'000);
    EXPECT_EQ(backend.sent(), "getEmail getGlobalRankings");
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_EQ(prompt(), "");
}

TEST_F(Queue, CancellingTheBackgroundStopsAPendingResendAndKeepsPersistedCalls)
{
    GameData::loadAppUpdate(onSuccess());
    GameService::shakeThemes();
    ChallengeService::updateChallengeList();
    backend.dropConnection();
    // The update is waiting to be resent, so it is let go, and updateChallengeList is dropped from
    // the queue. Persisted shakeThemes stays but does not start by itself: it takes the next
    // enqueued call to set the queue going.
    RequestManager::cancelAllBackgroundRequests();
    wait(60'000);
    EXPECT_EQ(backend.count(), 1);

    GameService::jostleQuestion(1);
    backend.answer();
    backend.answer();
    EXPECT_EQ(backend.sent(), "getAppUpdateWithPlayer shakeThemes jostleQuestion");
}

// Leaving the home screen lets go of a report that waits to be sent again; the update asked after it must still find
// it applied, or it would take back coins that the device has already credited.
TEST_F(Queue, AnUpdateWaitsForAStoredReportThatACancellationLetGoOf)
{
    AppService::giveCoinsAfterIncentivizedAd();
    backend.dropConnection();
    RequestManager::cancelAllBackgroundRequests();
    // The update is held back because Ann still has a stored report. The report is sent again
    // during the wait below, and its answer releases the update.
    GameData::loadAppUpdate(onSuccess());
    EXPECT_EQ(backend.sent(), "giveCoinsAfterIncentivizedAd");

    wait(60'000);
    backend.answer();
    EXPECT_EQ(storedFor(ann->id), 0);
    EXPECT_EQ(backend.sent(), "giveCoinsAfterIncentivizedAd giveCoinsAfterIncentivizedAd getAppUpdateWithPlayer");

    // A player who signs out leaves theirs behind: the next player's calls do not wait for it.
    backend.answer(updateOfAnn());
    AppService::giveCoinsAfterIncentivizedAd();
    backend.dropConnection();
    RequestManager::cancelAllBackgroundRequests();
    signIn(aPlayer("bob"));
    GameData::loadAppUpdate(onSuccess());
    // Ann's second report is still stored here, yet Bob's update, the fifth call, has already
    // left.
    EXPECT_EQ(backend.sent(),
              "giveCoinsAfterIncentivizedAd giveCoinsAfterIncentivizedAd getAppUpdateWithPlayer "
              "giveCoinsAfterIncentivizedAd getAppUpdateWithPlayer");
}

} // namespace

} // namespace brivio
