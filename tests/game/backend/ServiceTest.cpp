/*
 * Checks what each service method puts on the wire and how the request behind it behaves. Two
 * tables pair an operation with one line of text naming the method, its arguments, its queue, its
 * way of handling trouble and whether it can be cancelled. The last three are not read from the
 * request but found by experiment, so the helpers must run in a fixed order on the latest call and
 * leave nothing running. The remaining tests cover refused input, copied arguments, the dates sent
 * with updates and the reuse of questions.
 */
#include "game/AppParams.h"
#include "game/backend/Backend.h"
#include "game/backend/BackendRequestDescriptor.h"
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/request/RequestManager.h"
#include "game/service/AppService.h"
#include "game/service/ChallengeService.h"
#include "game/service/ChatService.h"
#include "game/service/FriendService.h"
#include "game/service/HeadsUpService.h"
#include "game/service/ShopService.h"
#include "game/service/TournamentService.h"
#include "game/service/UserService.h"
#include "game/support/GameFixture.h"

namespace brivio {

namespace {

using testing::ElementsAre;

class Services : public SignedInFixture {
protected:
    /// The queue that the last call is in, told from how it behaves beside others.
    QString queueOf(const Callback& operation)
    {
        // Occupies the background queue, so that only a foreground operation can be sent at once.
        // The probe is itself persisted, which makes a stored count of 2 mean that the operation
        // was stored as well. Both queues and the store must be empty beforehand.
        AppService::finishedTutorial();
        const int before = backend.count();
        operation();
        const bool isForeground = backend.count() > before;
        const bool isPersisted = Cache::bgRequests.get().size() == 2;
        // Ends the probe, whose index is one less than the count taken after it was sent: with one
        // call so far, that is call 0. A background operation is sent only now, and so becomes the
        // last call the other helpers work on.
        backend.answer({}, before - 1);
        return isForeground ? "foreground" : isPersisted ? "persisted" : "background";
    }

    /// The handler of the last call, told from what it does without an answer and without a network.
    QString handlerOfLastCall()
    {
        // Three outcomes are told apart. A call that prompts after 30 seconds without an answer
        // "asks"; one that prompts only once the connection is lost "waits"; one that shows no
        // prompt in either case is "quiet".
        wait(30'000);
        const bool timesOut = prompt() == "REQUEST_TOO_LONG";
        backend.dropConnection();
        if (prompt().isEmpty()) {
            // A quiet call is sent again after 5 seconds. Waiting for that, like pressing the
            // button below, leaves a running call behind for the cancellation check.
            wait(5000);
            return "quiet";
        }
        press("REQUEST_NO_INTERNET_BTN");
        return timesOut ? "asks" : "waits";
    }

    /// Also ends the last call, which a cancelled one does not notice.
    bool isLastCallCancellable()
    {
        // Cancels while the call is running and then drops its connection. A call that survived is
        // sent again, either through the button or after 5 seconds, and raises the count; a
        // cancelled one leaves it unchanged.
        RequestManager::cancelAllRequests();
        const int before = backend.count();
        backend.dropConnection();
        if (!prompt().isEmpty())
            press("REQUEST_NO_INTERNET_BTN");
        wait(5000);
        const bool wasCancelled = backend.count() == before;
        // The resent call has to be answered, or it would still block its queue when the next row
        // of the table begins.
        if (!wasCancelled)
            backend.answer();
        return wasCancelled;
    }

    // Turns an operation into the text used in the tables. The queue is found first because that
    // step also brings the call to the front, and the arguments are copied before the later steps
    // send it again. The id and token that lead the arguments are checked once here and cut off,
    // so the rows list only what the method adds.
    QString describe(const Callback& operation)
    {
        const QString queue = queueOf(operation);
        auto [method, args] = backend.call();
        EXPECT_EQ(joined(args, " ").section(' ', 0, 1), "ann token-ann");
        args.erase(args.begin(), args.begin() + 2);
        // Stored in a variable because C++ leaves the order of function arguments open, and the
        // cancellation check must come last: it ends the call.
        const QString handler = handlerOfLastCall();
        return runtime::format("{0}({1}) {2} {3}{4}", method, joined(args, "|"), queue, handler,
                               isLastCallCancellable() ? " cancellable" : "");
    }

    void check(const std::vector<std::pair<Callback, QString>>& table)
    {
        // A %1 in a row stands for the text of the fixed date. Rows without it bypass arg(), which
        // warns when it finds no place to fill.
        for (const auto& [operation, expected] : table)
            EXPECT_EQ(describe(operation), expected.contains("%1") ? expected.arg(runtime::toText(date)) : expected);
    }

    const Date date = at(0);
    const Ref<Theme> theme = withId<Theme>("theme");
    const Ref<HeadsUpGame> game = aHeadsUp("game", {ann, bob});
};

// clang-format off
TEST_F(Services, AppAndUserCallsUseTheirQueueAndHandler)
{
    // Five different values make the order of the arguments visible. The row for setCustomAvatar
    // expects 2|1|4|3|5, that is hair, face, mouth, eyes and accessory, which is not the order
    // they are set in here.
    ann->avatar.face = 1, ann->avatar.hair = 2, ann->avatar.eyes = 3, ann->avatar.mouth = 4, ann->avatar.accessory = 5;
    using A = AppService;
    using U = UserService;
    // The first two rows send the same method but differ in handling: getAppUpdate stays quiet,
    // while getMaintenanceUpdate prompts and can be cancelled. The persisted rows are all quiet
    // and none is cancellable, since such calls are kept until the server has dealt with them.
    check({
        {[] { A::getAppUpdate({}); }, "AppService/getAppUpdateWithPlayer(null|null) background quiet"},
        {[] { A::getMaintenanceUpdate({}, {}); }, "AppService/getAppUpdateWithPlayer(null|null) background asks cancellable"},
        {[&] { A::getPlayerProfile(bob, {}, {}); }, "AppService/getPlayerProfile(bob) foreground asks"},
        {[] { A::getGlobalRankings({}, {}); }, "AppService/getGlobalRankings() foreground asks cancellable"},
        {[] { A::getPlayersWithIds({"a", "b"}, {}, {}); }, "AppService/getPlayersWithIds(a,b) foreground asks"},
        {[] { A::friendsJostled({"a"}); }, "AppService/friendsJostled(a) persisted quiet"},
        {[] { A::giveBonusCoinsForRating(AppParams::VERSION()); }, "AppService/giveBonusCoinsForRating(4.0.18) persisted quiet"},
        {A::giveBonusCoinsForLikingFb, "AppService/giveBonusCoinsForLikingFb() persisted quiet"},
        {A::finishedTutorial, "AppService/finishedTutorial() persisted quiet"},
        {A::giveRewardForPeriodicFBRequest, "AppService/giveRewardForPeriodicFBRequest() persisted quiet"},
        {[] { A::invitedFriends({"a"}); }, "AppService/invitedFriends(a) persisted quiet"},
        {A::giveRewardForSharingApp, "AppService/giveRewardForSharingApp() persisted quiet"},
        {A::giveTicketsAfterIncentivizedAd, "AppService/giveTicketsAfterIncentivizedAd() persisted quiet"},
        {A::giveCoinsAfterIncentivizedAd, "AppService/giveCoinsAfterIncentivizedAd() persisted quiet"},
        {[] { A::gainTicketsFromFriends({"a"}); }, "AppService/gainTicketsFromFriends(a) persisted quiet"},
        {[] { A::sendTicketReceivedPush({"a"}); }, "AppService/sendTicketReceivedPush(a) persisted quiet"},
        {[] { U::checkUsernameAvailability("zed", {}, {}); }, "UserService/checkUsernameAvailability(zed) foreground asks"},
        {[] { U::subscribe("zed", {}, "", {}, {}); }, "UserService/subscribe(zed|null||false|40018|null) foreground asks"},
        {[] { U::login("zed", "pass", {}, {}); }, "UserService/login(zed|pass) foreground asks"},
        {[&] { U::loginWithFB("1", "t", date, {}, {}); }, "UserService/loginWithFB(1|t|%1|false|40018|null) foreground asks"},
        {[] { U::adminReconnect("id", "pass", {}, {}); }, "UserService/adminReconnect(id|pass) foreground asks"},
        {[] { U::pickUpUsername("zed", {}, {}); }, "UserService/pickUpUsername(zed) foreground asks"},
        {[] { U::getEmail({}, {}); }, "UserService/getEmail() foreground asks"},
        {[] { U::setPassword("pass", {}, {}); }, "UserService/setPassword(pass) foreground asks"},
        {[] { U::emailCredentials("a@b.cd", {}, {}); }, "UserService/emailCredentials(a@b.cd) foreground asks"},
        {[&] { U::setCustomAvatar(ann, {}, {}); }, "UserService/setCustomAvatar(2|1|4|3|5) foreground asks"},
        {[] { U::registerDevice("push", 3); }, "UserService/registerDevice(push|3) persisted quiet"},
        {[] { U::unregisterDevice("push", {}, {}); }, "UserService/unregisterDevice(push) foreground asks"},
        {[&] { U::registerFacebookInfo("1", "t", date, {}); }, "UserService/registerFacebookInfo(1|t|%1) background asks"},
    });
}

TEST_F(Services, GameCallsUseTheirQueueAndHandler)
{
    // One answered question gives the saveTurn rows something to show: two dates, the answer C and
    // the difficulty 2. Giving up afterwards is needed by the giveUpGame and sawGivenUpResult
    // rows, which would otherwise be refused.
    const auto turn = game->turns[0];
    turn->questionDisplayed(0, date);
    turn->answer(0, date, 2, "C");
    game->giveUpFor(ann);
    using H = HeadsUpService;
    using C = ChallengeService;
    using T = TournamentService;
    // The flags of getUpdates and getChallengeList choose the queue and also whether the call can
    // be cancelled; getPlayerWeek is cancellable in both. In sawResults the kind of game matters:
    // a heads-up adds the opponent's id, a challenge sends its own id alone. giveUpGame sends the
    // opponent's id, not the game's. A chat message keeps its outer spaces.
    check({
        {[] { T::enterStep(step(0, 1, 2), {}, {}); }, "TournamentService/enterStep(0.1.2|%1) foreground asks"},
        {[] { T::startedTournament({}, {}); }, "TournamentService/startedTournament() foreground asks"},
        {[&] { T::saveTurn(turn, {}, {}); }, "TournamentService/saveTurn(game/ann|%1|%1|C|2|null|) foreground waits"},
        {[] { T::getPlayerWeek({}, {}, true); }, "TournamentService/getPlayerWeek(null) foreground waits cancellable"},
        {[] { T::getPlayerWeek({}, {}, false); }, "TournamentService/getPlayerWeek(null) background waits cancellable"},
        {[&] { T::finishedWeek(date, {}, {}); }, "TournamentService/finishedWeek(%1) foreground asks"},
        {[] { T::getCurrentWeek({}, {}); }, "TournamentService/getCurrentWeek() foreground asks"},
        {[&] { GameService::getGameplayData(game, 2, {}, {}); }, "GameService/getGameplayData(game|2) foreground asks"},
        {[&] { GameService::saveTurn(turn, {}); }, "GameService/saveTurn(game/ann|%1|%1|C|2|null|) persisted quiet"},
        {[&] { GameService::sawResults(game); }, "GameService/sawResults(game|bob) persisted quiet"},
        {[&] { GameService::sawResults(aChallenge("c", {ann})); }, "GameService/sawResults(c) persisted quiet"},
        {GameService::shakeThemes, "GameService/shakeThemes() persisted quiet"},
        {[] { GameService::jostleQuestion(3); }, "GameService/jostleQuestion(3) persisted quiet"},
        {[] { H::getUpdates({}, {}, false); }, "HeadsUpService/getUpdates(null) background waits cancellable"},
        {[] { H::getUpdates({}, {}, true); }, "HeadsUpService/getUpdates(null) foreground waits"},
        {[] { H::getOpponentByUsername("bob", {}, {}); }, "HeadsUpService/getOpponentByUsername(bob) foreground asks"},
        {[] { H::getQuickGame({}, {}); }, "HeadsUpService/getQuickGame() foreground asks"},
        {[&] { H::createGame("bob", theme, {}, {}); }, "HeadsUpService/createGameWithOpponentId(bob|theme) foreground asks"},
        {[&] { H::createQuickGame(theme, {}, {}); }, "HeadsUpService/createQuickGame(theme) foreground asks"},
        {[&] { H::createGameWithFBPlayer("1", theme, {}, {}); }, "HeadsUpService/createGameWithFBPlayer(1|theme) foreground asks"},
        {[&] { H::nudge(game); }, "HeadsUpService/nudge(game) persisted quiet"},
        {[&] { H::giveUpGame(game); }, "HeadsUpService/giveUpGame(bob) persisted quiet"},
        {[&] { H::sawGivenUpResult(game); }, "HeadsUpService/sawGivenUpResult(game) persisted quiet"},
        {[] { C::getChallengeList({}, {}, true, true); }, "ChallengeService/getUpdatedChallengeList() foreground waits"},
        {[] { C::getChallengeList({}, {}, false, false); }, "ChallengeService/getChallengeList() background waits cancellable"},
        {C::updateChallengeList, "ChallengeService/updateChallengeList() background quiet cancellable"},
        {[] { C::getPlayerChallenges({}, {}, true); }, "ChallengeService/getPlayerChallenges(null) foreground waits"},
        {[&] { C::createChallenge(theme, 30, {}, {}); }, "ChallengeService/createChallenge(theme|30) foreground asks"},
        {[&] { C::pickUpChallenge(aChallenge("c", {bob}), {}, {}); }, "ChallengeService/pickUpChallenge(c) foreground asks"},
        {[&] { ShopService::buyTheme(theme, {}, {}); }, "ShopService/buyTheme(theme) foreground asks"},
        {[&] { FriendService::addFriend(bob, {}, {}); }, "FriendService/addFriend(bob) foreground asks"},
        {[] { FriendService::addFriendWithUsername("zed", {}, {}); }, "FriendService/addFriendWithUsername(zed) foreground asks"},
        {[&] { FriendService::removeFriend(bob, {}, {}); }, "FriendService/removeFriend(bob) foreground asks"},
        {[] { FriendService::fetchFbFriends({"1", "2"}, {}, {}); }, "FriendService/fetchFbFriends(1,2) foreground asks"},
        {[&] { ChatService::sendMessage(bob, " hi "); }, "ChatService/sendMessage(bob| hi |null) persisted quiet"},
        {[&] { ChatService::sendMessage({}, "hi", turn); }, "ChatService/sendMessage(null|hi|game/ann) persisted quiet"},
        {[&] { ChatService::loadNewMessages(bob, {}, {}, {}); }, "ChatService/loadNewMessages(bob|null) foreground asks"},
        {[&] { ChatService::loadOldMessages(bob, date, {}, {}); }, "ChatService/loadOldMessages(bob|%1) foreground asks"},
    });
}
// clang-format on

TEST_F(Services, ASignedInAppUpdateTellsItsCallerOnlyOfItsSuccess)
{
    // None of these refusals reaches the caller, and even the one for an invalid session leaves
    // Ann signed in.
    for (const int code : {BackendError::RPC_ERROR, BackendError::INVALID_SESSION, BackendError::SERVER_ERROR}) {
        AppService::getAppUpdate(onSuccess(), onFailure());
        backend.refuse(code);
    }
    AppService::getAppUpdate(onSuccess(), onFailure());
    wait(30'000);
    backend.dropConnection();
    wait(5000);
    auto update = make<AppUpdateWithPlayerResult>();
    update->player = ann;
    backend.answer(update);

    EXPECT_THAT(outcomes, ElementsAre("success"));
    // Three refused calls, the one whose connection was dropped and its repetition after 5 seconds
    // make five.
    EXPECT_EQ(backend.count(), 5);
    EXPECT_TRUE(GameData::isSignedIn());
    EXPECT_EQ(prompt(), "");
}

TEST_F(Services, RefuseWhatCannotBeSent)
{
    const auto tournamentTurn = aTournament({ann}, step(0, 0, 0))->turns[0];
    // The order of the cases matters. The logout is a step rather than a refusal: the cases before
    // it need Ann signed in, and the two after it fail because nobody is.
    const std::pair<Callback, const char*> cases[] = {
        {[&] { GameService::saveTurn(game->turns[1], {}); }, "is not the owner of the turn (<Player:bob[bob]>) !"},
        {[&] { TournamentService::saveTurn({}, {}, {}); }, "Nothing to save !"},
        {[&] { HeadsUpService::giveUpGame(game); }, "The game <HeadsUpGame[game]> has not been finished !"},
        {[&] { HeadsUpService::giveUpGame(aHeadsUp("solo", {ann})); }, "has not enough players !"},
        {[&] { HeadsUpService::sawGivenUpResult(game); }, "The given game has not been given up!"},
        {[&] { ChatService::sendMessage(bob, " \n"); }, "Message cannot have a length of 0"},
        {[&] { ChatService::sendMessage(bob, "hi", tournamentTurn); }, "only a HeadsUpTurn or a ChallengeTurn !"},
        {[] { GameData::logout(); }, ""},
        {GameService::shakeThemes, "You cannot enqueue a background request without a connected user !"},
        {ChallengeService::updateChallengeList, "ChallengeService.updateChallengeList() -> no current user !"},
    };
    for (const auto& [call, ending] : cases)
        EXPECT_THAT(errorOf(call).toStdString(), testing::EndsWith(ending));
    // The checks run before anything is enqueued, so not one call has left.
    EXPECT_EQ(backend.count(), 0);
}

TEST_F(Services, AQueuedCallKeepsTheListsAsTheyWere)
{
    play(*game, {5000});
    // Keeps the queue busy, so that saveTurn is still waiting when the turn is reset. Its
    // arguments must have been copied when it was enqueued.
    GameService::shakeThemes();
    GameService::saveTurn(game->turns[0], {});
    game->turns[0]->reset();
    backend.answer();
    // Index 6 counts the id and token in front. It holds the list of difficulties, the place where
    // the saveTurn row of the table shows 2.
    EXPECT_EQ(backend.call().args.at(6), amf::toValue(std::vector{3, 6}));
}

TEST_F(Services, UpdatesAskForWhatChangedSinceTheLastSuccessfulCallWasMade)
{
    const auto update = make<AppUpdateWithPlayerResult>();
    update->player = ann;
    // The rounds start at 0, 1000 and 2000 ms and send two calls each, numbered 0 to 5. The second
    // round is refused, so the third still asks for changes since 0, the start of the first. In
    // each round getUpdates waits behind the app update and leaves 1000 ms later, yet the date
    // that counts is when it was asked for: call 5 sends 0, not 1000.
    for (const bool succeeds : {true, false, true}) {
        AppService::getAppUpdate({});
        HeadsUpService::getUpdates({}, {}, false);
        wait(1000);
        succeeds ? backend.answer(update) : backend.refuse(3);
        succeeds ? backend.answer() : backend.refuse(3);
    }
    EXPECT_THAT(backend.call(4).args, ElementsAre("ann", "token-ann", at(0), at(0)));
    EXPECT_EQ(backend.call(5).args.at(2), at(0));

    GameData::logout();
    AppService::getAppUpdate({}, onFailure());
    // The third round succeeded, so the date has moved to its start at 2000 ms, not to its answer
    // at 3000 ms. Had changes occurred while that call was under way, a later date would skip
    // them.
    EXPECT_THAT(backend.call().args, ElementsAre(at(2000), true));
    backend.dropConnection();
    // With nobody signed in, a lost connection is reported to the caller at once instead of being
    // retried quietly.
    EXPECT_THAT(outcomes, ElementsAre("1002"));
}

TEST_F(Services, CompleteQuestionsAreNotFetchedAgainExceptAtLowQuality)
{
    const auto data = make<GameplayData>();
    data->questions = {make<Question>("new", "a", "b", "c")};
    data->playersEloRatings = {1, 2, 3};
    // Each case gives the third answer of the held question, the quality asked for, the quality
    // sent and the question left in the game. A complete question at quality 2 sends -1 and is
    // kept, although the answer brings another. Quality 0 fetches anew even so, and a missing
    // third answer sends the quality as given.
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"c", 2, -1, "held"}, {"c", 0, 0, "new"}, {"", 1, 1, "new"}};
    for (const auto& [answer3, quality, sent, kept] : cases) {
        game->questions = {make<Question>("held", "a", "b", answer3)};
        bob->eloRating = 0;
        GameService::getGameplayData(game, quality, {}, {});
        EXPECT_EQ(backend.call().args.at(3), sent);
        backend.answer(data);
        EXPECT_EQ(game->questions.at(0)->question, kept);
        // Ratings are taken over in all three cases, also when the questions are not. They follow
        // the order of the players, so Bob, the second, gets 2.
        EXPECT_EQ(bob->eloRating, 2);
    }
}

} // namespace

} // namespace brivio
