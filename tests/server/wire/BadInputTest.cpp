/*
 * Sends the server wrong, repeated or oversized calls and checks both what it answers and what it
 * stores. Players made at the start of a test act as callers: refusal() yields the error code, or
 * 0 for a call that succeeds, while succeed() and call() hand over the answer. Where calls must
 * leave no trace, a dump() taken once the players and games exist is compared with one taken after
 * the calls, so anything set up in between would count as a change.
 */
#include "platform/amf/Codec.h"
#include "platform/amf/Zlib.h"
#include "server/services/Services.h"
#include "server/wire/ServerTest.h"

namespace brivio::server::test {
namespace {

using BadInput = ServerTest;

// Keys each method by service and name, as in "GameService/saveTurn", the form in which a Caller
// takes it. emplace keeps the first of two equal keys, so a repeated name would lower the count
// that the test below expects.
std::map<QString, Method> allMethods()
{
    std::map<QString, Method> methods;
    for (const auto& [name, service] : allServices()) {
        for (const Method& each : service)
            methods.emplace(name + '/' + each.name, each);
    }
    return methods;
}

// Takes its cases from the services themselves, so a new method is tested without a line of its
// own here; only the count of 63 has to follow.
TEST_F(BadInput, EveryMethodChecksTheTokenAndTheTypesOfItsArguments)
{
    const Caller ann = newPlayer("Ann");
    Caller impostor = newPlayer("Bob");
    // Bob's valid token under Ann's id: the server has to match the token with the player, not
    // just find that it exists.
    impostor.id = ann.id;
    const auto before = dump();

    EXPECT_EQ(allMethods().size(), 63U);
    for (const auto& [name, method] : allMethods()) {
        SCOPED_TRACE(name.toStdString());
        // These calls carry no arguments, so a method that needs some must look at the session
        // first to give this answer.
        if (method.access != Access::Anyone) {
            EXPECT_EQ(impostor.refusal(name), BackendError::INVALID_SESSION);
            EXPECT_EQ(stranger().refusal(name), BackendError::INVALID_SESSION);
        }
        // One byte array for each argument: a method of arity 2 gets two. One of arity 0 still
        // gets one, which is one too many, since an empty list would be a valid call.
        const amf::Array mistyped(std::max<std::size_t>(method.arity, 1), QByteArray("bytes"));
        EXPECT_EQ(ann.refusal(name, mistyped), BackendError::INVALID_REQUEST_PARAMETERS);
    }
    EXPECT_TRUE(dump() == before);
}

// Hands requests straight to handle(), without a connection. The first six cases join a good path
// with a bad body, the last three a good body with a bad path, so each fails for one reason.
TEST_F(BadInput, UnreadableRequestsGetAnErrorRecord)
{
    start();
    const QByteArray valid = amf::encode(amf::Array{"Ann"});
    // 1 << 20 is 1,048,576 characters. Deflated, a run of one letter shrinks to a small fraction
    // of that, so the limit has to hold for the unpacked size too.
    const QByteArray huge = amf::encode(amf::Array{QString(1 << 20, 'a')});
    const QString path = "/app/UserService/checkUsernameAvailability";
    const std::pair<QString, QByteArray> cases[] = {
        {path, {}},
        {path, "\xff\xff\xff"},
        {path, valid.chopped(1)},
        {path, amf::encode("Ann")},
        {path, huge},
        {path, amf::deflate(huge)},
        {"/app/UserService/dropTables", valid},
        {"/app/Nothing/login", valid},
        {"/app/", valid},
    };
    for (const auto& [target, body] : cases) {
        // An answer without an error record counts as 0, which fails the comparison and names the
        // case.
        const auto error = decodeAnswer(server->handle({"POST", target, {}, body})).record<BackendError>();
        EXPECT_EQ(error ? error->code : 0, BackendError::INVALID_REQUEST_PARAMETERS) << body.left(20).toStdString();
    }
    // A small body deflated in the same way gets no error, so it is not the compression that has
    // the huge one refused.
    EXPECT_TRUE(decodeAnswer(server->handle({"POST", path, {}, amf::deflate(valid)})).isNull());
    EXPECT_EQ(server->handle({"GET", "/elsewhere"}).status, 404);
}

// One dump covers the whole table: a call that did change something fails the last check, which
// cannot say which call it was.
TEST_F(BadInput, RefusedCallsChangeNothing)
{
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    const Caller eve = newPlayer("Eve");
    const auto game = openHeadsUp(ann, bob);
    // Stakes all 100 coins that a new player has, so Ann's further challenge for 10 finds nothing
    // left and gets 5.
    const auto challenge = createChallenge(ann, 100);
    const auto annsTurn = ann.winningTurn(*game, 10);
    // Swaps one argument in a copy of Ann's valid turn, so each 3 in the table is due to that
    // argument alone and annsTurn stays whole for the next case.
    const auto withArgument = [&](int index, const amf::Value& value) {
        amf::Array arguments = annsTurn;
        arguments[index] = value;
        return arguments;
    };
    const auto before = dump();

    // Ann's valid turn gets 4 from Eve and from Bob, and so does Bob's own turn while Ann has not
    // played hers. A malformed argument gets 3 even from a player of the game. 602 answers both
    // Bob, for a challenge that Ann has not played yet, and Eve, for the id of a heads-up. The
    // tuples hold their callers by reference, so the callers have to outlive the table.
    const std::tuple<const Caller&, QString, amf::Array, int> cases[] = {
        {eve, "GameService/getGameplayData", {game->id, 1}, 4},
        {eve, "GameService/saveTurn", annsTurn, 4},
        {bob, "GameService/saveTurn", annsTurn, 4},
        {bob, "GameService/saveTurn", bob.winningTurn(*game, 10), 4},
        {ann, "TournamentService/saveTurn", annsTurn, 4},
        {eve, "GameService/sawResults", {game->id}, 4},
        {eve, "HeadsUpService/nudge", {game->id}, 4},
        {eve, "HeadsUpService/sawGivenUpResult", {game->id}, 4},
        {eve, "ChatService/sendMessage", {bob.id, "Hi", annsTurn[0]}, 4},
        {ann, "GameService/getGameplayData", {game->id, 3}, 3},
        {ann, "GameService/getGameplayData", {"' OR 1 = 1 --", 1}, 3},
        {ann, "GameService/saveTurn", withArgument(1, amf::Array{}), 3},
        {ann, "GameService/saveTurn", withArgument(3, amf::Array{"C", "C", "C", "X"}), 3},
        {ann, "GameService/saveTurn", withArgument(4, amf::Array{3, 6, 9, 99}), 3},
        {ann, "GameService/saveTurn", withArgument(5, nullptr), 3},
        {ann, "GameService/jostleQuestion", {4}, 3},
        {bob, "HeadsUpService/createGameWithOpponentId", {ann.id, "history"}, 503},
        {ann, "HeadsUpService/createGameWithOpponentId", {bob.id, "music"}, 501},
        {ann, "HeadsUpService/createGameWithOpponentId", {ann.id, "music"}, 1},
        {ann, "HeadsUpService/getOpponentByUsername", {"bob"}, 501},
        {ann, "HeadsUpService/createQuickGame", {"knitting"}, 502},
        {ann, "HeadsUpService/createQuickGame", {"olympics"}, 4},
        {ann, "ChallengeService/createChallenge", {"music", 10}, 5},
        {bob, "ChallengeService/createChallenge", {"music", -50}, 3},
        {bob, "ChallengeService/pickUpChallenge", {challenge->id}, 602},
        {eve, "ChallengeService/pickUpChallenge", {game->id}, 602},
        {bob, "ShopService/buyTheme", {"olympics"}, 5},
        {bob, "TournamentService/enterStep", {make<TournamentStep>(2, 2, 2), runtime::Clock::now()}, 3},
        {bob, "TournamentService/startedTournament", {}, 702},
        {bob, "UserService/setCustomAvatar", {93, 0, 0, 0, 0}, 3},
        {bob, "ChatService/sendMessage", {ann.id, QString(141, 'a'), nullptr}, 401},
        {bob, "FriendService/addFriend", {"nobody"}, 1},
    };
    for (const auto& [caller, method, arguments, code] : cases)
        EXPECT_EQ(caller.refusal(method, arguments), code) << method.toStdString();
    EXPECT_TRUE(dump() == before);
}

// The steps build on one another and cannot be reordered freely: both players save their turns
// before Ann sees the results, and she plays her challenge before Bob picks it up.
TEST_F(BadInput, RepeatedCallsTakeEffectOnce)
{
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    // Makes one call twice and compares three dumps. The first call has to change something, or
    // the repeat would prove nothing; the repeat has to succeed and change nothing more. Its
    // answer is the one returned, so later steps play the game that the repeat named.
    const auto twice = [&](const Caller& caller, const QString& method, const amf::Array& arguments) {
        const auto before = dump();
        caller.succeed(method, arguments);
        const auto once = dump();
        EXPECT_FALSE(once == before) << method.toStdString();
        // Lets a second pass, so that a time written afresh by the repeat would show in the dump.
        Sandbox::advance(1s);
        const amf::Value answer = caller.succeed(method, arguments);
        EXPECT_TRUE(dump() == once) << method.toStdString();
        return answer;
    };

    const auto game = twice(ann, "HeadsUpService/createGameWithOpponentId", {bob.id, "music"}).record<Game>();
    twice(ann, "GameService/saveTurn", ann.winningTurn(*game, 10));
    twice(bob, "GameService/saveTurn", bob.winningTurn(*game, 20));
    twice(ann, "GameService/sawResults", {game->id, bob.id});
    twice(ann, "HeadsUpService/giveUpGame", {bob.id});
    // The repeat may neither open a second challenge nor take another 20 coins.
    const auto challenge = twice(ann, "ChallengeService/createChallenge", {"music", 20}).record<Game>();
    twice(ann, "GameService/saveTurn", ann.winningTurn(*challenge, 10));
    twice(bob, "ChallengeService/pickUpChallenge", {challenge->id});
    const auto round =
        twice(ann, "TournamentService/enterStep", {make<TournamentStep>(0, 0, 0), runtime::Clock::now()});
    twice(ann, "TournamentService/saveTurn", ann.winningTurn(*round.record<Game>(), 5));
    twice(ann, "AppService/giveBonusCoinsForRating", {make<Version>(4, 0, 18)});
    twice(ann, "AppService/giveBonusCoinsForLikingFb", {});
    twice(ann, "AppService/finishedTutorial", {});
    twice(ann, "AppService/invitedFriends", {amf::Value(amf::Array{"1", "2"})});
    twice(ann, "ShopService/buyTheme", {"numbers"});
    twice(ann, "UserService/registerDevice", {"push-id", 3});
    // The sum is 65. The dumps have shown that no repeat was paid or charged again; this shows
    // that the amounts were right the first time.
    EXPECT_EQ(ann.player()->coins, 100 + 20 - 20 + 15 + 50 + 50 - 150);
}

TEST_F(BadInput, GiftsAndDeviceListsKeepTheirBounds)
{
    const Caller ann = newPlayer("Ann");
    // Distinct ids in base 36, so 35 gives "z" and 36 gives "10".
    const auto senders = [](int count) {
        amf::Array ids;
        for (int i = 0; i < count; ++i)
            ids.emplace_back(QString::number(i, 36));
        return ids;
    };
    EXPECT_EQ(ann.refusal("AppService/gainTicketsFromFriends", {senders(100'000)}),
              BackendError::INVALID_REQUEST_PARAMETERS)
        << "Larger than any call";
    // A thousand gifts in one call are accepted, yet fill the balance only up to its ceiling.
    ann.succeed("AppService/gainTicketsFromFriends", {senders(1000)});
    const int ceiling = 20;
    EXPECT_EQ(ann.player()->tickets, ceiling);
    // No number in base 36 has a space, so this sender is none of the thousand above and only the
    // full balance can stop the gift.
    ann.succeed("AppService/gainTicketsFromFriends", {amf::Array{"one more"}});
    EXPECT_EQ(ann.player()->tickets, ceiling) << "A full balance takes no gift";

    // 200 << 10 is 204,800 characters.
    EXPECT_EQ(ann.refusal("UserService/registerDevice", {QString(200 << 10, 'p'), PlayerDevice::TYPE_ANDROID}),
              BackendError::INVALID_REQUEST_PARAMETERS);
    // Twelve devices, phone-0 to phone-11, of which ten may remain.
    for (int i = 0; i < 12; ++i)
        ann.succeed("UserService/registerDevice", {QString("phone-%1").arg(i), PlayerDevice::TYPE_ANDROID});
    const amf::Array kept = ann.call("UserService/unregisterDevice", {nullptr}).asList();
    EXPECT_EQ(kept.size(), 10U);
}

/// The lists and texts that a player sends are as long as the device's own lists and inputs make them, at most.
TEST_F(BadInput, ListsAndTextsKeepTheBoundsOfTheDevice)
{
    // Accepts every social account, so the refusals of 65-digit ids below cannot come from this
    // check.
    options.socialCheck = [](Context&, const QString&, const QString&) { return OptionalText("Sam Social"); };
    start();
    const Caller ann = newPlayer("Ann");
    // Numbers padded with zeros to the given length: ids(2, 4) gives "0000" and "0001". The list
    // is wrapped as a Value so that {ids(2, 4)} is one argument holding a list, not two arguments.
    const auto ids = [](std::size_t count, qsizetype length = 16) {
        amf::Array list;
        for (std::size_t i = 0; i < count; ++i)
            list.emplace_back(QString::number(i).rightJustified(length, '0'));
        return amf::Value(list);
    };
    const char* const friendsLists[] = {
        "AppService/getPlayersWithIds",      "AppService/friendsJostled",         "AppService/invitedFriends",
        "AppService/gainTicketsFromFriends", "AppService/sendTicketReceivedPush", "FriendService/fetchFbFriends",
    };
    const auto before = dump();
    for (const QString method : friendsLists) {
        SCOPED_TRACE(method.toStdString());
        // One id too many at an ordinary length, then a single id one character too long, so each
        // bound is tested by itself.
        EXPECT_EQ(ann.refusal(method, {ids(1001)}), BackendError::INVALID_REQUEST_PARAMETERS);
        EXPECT_EQ(ann.refusal(method, {ids(1, 65)}), BackendError::INVALID_REQUEST_PARAMETERS);
    }
    const std::vector<QString> longSocialId(1, QString(65, '7'));
    // The 33 ids for subscribe are one more than the 32 accepted at the end of this test.
    const struct {
        Caller caller;
        QString method;
        amf::Array arguments;
        int code;
    } others[] = {
        {stranger(), "UserService/subscribe", {"Newcomer", "secret", nullptr, true, 40018, ids(33)}, 3},
        {stranger(), "UserService/loginWithFB", {QString(65, '7'), "token", nullptr, true, 40018, nullptr}, 200},
        {ann, "UserService/registerFacebookInfo", {QString(65, '7'), "token", nullptr}, 200},
        {ann, "UserService/registerDevice", {QString(513, 'p'), PlayerDevice::TYPE_IOS}, 3},
    };
    for (const auto& [caller, method, arguments, code] : others)
        EXPECT_EQ(caller.refusal(method, arguments), code) << method.toStdString();
    EXPECT_TRUE(dump() == before);

    // The largest input that passes: 1000 ids of 64 characters, both bounds at once. These calls
    // may change what is stored, so they come after the dumps are compared.
    for (const QString method : friendsLists)
        EXPECT_EQ(ann.refusal(method, {ids(1000, 64)}), 0) << method.toStdString();
    EXPECT_EQ(stranger().refusal("UserService/subscribe", {"Newcomer", "secret", nullptr, true, 40018, ids(32, 64)}),
              0);
}

// Spends Ann's coins until the server refuses, without knowing the price.
TEST_F(BadInput, AChargeTheBalanceCannotCoverIsRefused)
{
    const Caller ann = newPlayer("Ann");
    const int coins = ann.player()->coins;
    int refused = 0;
    // At a price of one coin or more, coins + 1 calls are enough: with 100 coins, the 101st at the
    // latest cannot be paid. Were the call free, the loop would still end, with refused at 0, and
    // the next check would fail.
    for (int i = 0; i <= coins && refused == 0; ++i)
        refused = ann.refusal("GameService/shakeThemes");
    EXPECT_EQ(refused, BackendError::NOT_ENOUGH_COINS);
    EXPECT_GE(ann.player()->coins, 0);
    // Another method that charges has to refuse as well, now that the coins are spent.
    EXPECT_EQ(ann.refusal("GameService/jostleQuestion", {3}), BackendError::NOT_ENOUGH_COINS);
}

} // namespace
} // namespace brivio::server::test
