/*
 * Checks the lowest layer of a call: the address and body that are posted, how the answer is
 * judged, and when the callbacks run. The tests go through ordinary service methods and read the
 * recorded exchanges or the collected outcomes, where "success" or an error code notes which
 * callback ran. No player is signed in at the start, so a test that needs the id and token in
 * front of the arguments signs Ann in itself.
 */
#include "game/backend/Backend.h"
#include "game/backend/BackendRequestDescriptor.h"
#include "game/cache/Cache.h"
#include "game/model/LoginResult.h"
#include "game/service/AppService.h"
#include "game/service/GameService.h"
#include "game/service/HeadsUpService.h"
#include "game/service/UserService.h"
#include "game/support/GameFixture.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Zlib.h"
#include "platform/runtime/Logger.h"

namespace brivio {

using Transport = GameFixture;
using testing::ElementsAre;

TEST_F(Transport, PostsToTheMethodsAddressWithTheUserFirst)
{
    // The fixture has already set an address, and this second init must not replace it: the first
    // call still goes to backend.test. setServer does take effect later, and a cluster is added to
    // the end of the path.
    Backend::init("ignored.test");
    UserService::pickUpUsername("zed", {}, {});
    backend.answer();
    signIn(ann);
    Backend::cluster = "FR";
    Backend::setServer("https://secure.test:8443");
    UserService::pickUpUsername("zed", {}, {});

    const auto& sent = sandbox.network->exchanges;
    EXPECT_EQ(sent[0].request.url, "http://backend.test/app/UserService/pickUpUsername");
    EXPECT_EQ(sent[0].request.method, "POST");
    EXPECT_EQ(sent[0].request.contentType, "application/x-amf");
    EXPECT_EQ(sent[0].request.body, QByteArray::fromHex("09 03 01 06 07 7a6564"));
    EXPECT_EQ(sent[1].request.url, "https://secure.test:8443/app/UserService/pickUpUsername/FR");
    EXPECT_THAT(backend.call().args, ElementsAre("ann", "token-ann", "zed"));
}

TEST_F(Transport, DeflatesABodyOfMoreThan128Bytes)
{
    for (const int size : {128, 129}) {
        // The encoding adds 6 bytes to a name of this length, so 122 characters give 128 bytes,
        // which go out as they are, and 123 give 129, which are deflated.
        const QString name(size - 6, 'a');
        UserService::pickUpUsername(name, {}, {});
        const QByteArray plain = amf::encode(amf::Array{name});
        const QByteArray body = sandbox.network->exchanges.back().request.body;
        ASSERT_EQ(plain.size(), size);
        EXPECT_EQ(size > 128 ? amf::inflate(body) : body, plain);
        backend.answer();
    }
}

TEST_F(Transport, JudgesEveryKindOfAnswer)
{
    const QByteArray error = amf::encode(make<BackendError>(BackendError::USER_UNKNOWN));
    // An encoded error is taken as the server's verdict under status 200 and 500 alike. With
    // status 200, a body that is empty, unreadable or of the wrong type gives error 10. Other
    // statuses lead to a prompt for another try, even a 404 that carries a valid player.
    const std::pair<runtime::HttpResponse, QString> cases[] = {
        {{200, amf::encode(bob)}, "success"},
        {{200, amf::deflate(amf::encode(bob))}, "success"},
        {{200, error}, "1"},
        {{500, error}, "1"},
        {{200, ""}, "10"},
        {{200, amf::encode(false)}, "10"},
        {{200, "<html>"}, "10"},
        {{200, amf::encode(make<Theme>())}, "10"},
        {{503, ""}, "retry"},
        {{502, "<html>"}, "retry"},
        {{404, amf::encode(bob)}, "retry"},
    };
    for (const auto& [response, expected] : cases) {
        outcomes.clear();
        HeadsUpService::getOpponentByUsername("bob", onSuccess(), onFailure());
        backend.respond(response);
        EXPECT_EQ(prompt().isEmpty() ? outcomes.join(' ') : "retry", expected)
            << response.status << response.body.toStdString();
        // The button sends the call again, and answering it frees the foreground queue for the
        // next row.
        if (!prompt().isEmpty()) {
            press("REQUEST_NO_INTERNET_BTN");
            backend.answer(bob);
        }
    }
}

// An empty answer becomes null for a game, an empty string for an email and is accepted for a
// list. A list with a record of the wrong type fails, and so does a login result without a player,
// which must not set a user either.
TEST_F(Transport, AcceptsAnEmptyAnswerOnlyWhereNoRecordIsNeeded)
{
    HeadsUpService::getQuickGame([&](const auto& game) { outcomes << runtime::toText(game); }, onFailure());
    backend.answer();
    UserService::getEmail([&](const QString& email) { outcomes << '"' + email + '"'; }, onFailure());
    backend.answer();
    AppService::getPlayersWithIds({}, onSuccess(), onFailure());
    backend.answer();
    AppService::getPlayersWithIds({}, onSuccess(), onFailure());
    backend.answer(amf::Vector{amf::Vector::Kind::Object, "Player", {bob, make<Theme>()}});
    UserService::login("ann", "pass", onSuccess(), onFailure());
    backend.answer(make<LoginResult>());

    EXPECT_THAT(outcomes, ElementsAre("null", "\"\"", "success", "10", "10"));
    EXPECT_FALSE(Backend::user);
}

TEST_F(Transport, TakesOnlyATypedListWhereOneIsAwaited)
{
    // What counts is a vector of objects whose items are players; the class name it declares may
    // differ. A plain array is refused even when empty, and so is a single player.
    const std::pair<amf::Value, QString> cases[] = {
        {amf::toValue(RefList<Player>{bob}), "success"},
        {amf::Vector{amf::Vector::Kind::Object, "Object", {bob}}, "success"},
        {amf::Array{bob}, "10"},
        {amf::Array{}, "10"},
        {bob, "10"},
        {amf::Vector{amf::Vector::Kind::Int, {}, {1}}, "10"},
    };
    for (const auto& [answer, expected] : cases) {
        outcomes.clear();
        AppService::getPlayersWithIds({bob->id}, onSuccess(), onFailure());
        backend.answer(answer);
        EXPECT_EQ(outcomes.join(' '), expected) << answer.toString().toStdString();
    }
}

TEST_F(Transport, HoldsAnswersBackWhilePausedEvenWhenOneCallbackThrows)
{
    test::expectUncaughtErrors(2);
    signIn(ann);
    UserService::registerFacebookInfo("1", "t", {}, [](bool) { throw Error("first"); });
    UserService::getEmail(onSuccess(), [](const auto&) { throw Error("second"); });
    UserService::getEmail(onSuccess(), onFailure());
    Backend::pause();
    backend.answer(true, 0);
    backend.refuse(BackendError::USER_UNKNOWN, {}, 1);
    // While paused, neither callback has run and the second getEmail has not been sent: the queues
    // stand still as well.
    EXPECT_EQ(runtime::uncaughtErrorCount(), 0);
    EXPECT_EQ(backend.count(), 2);

    // Delivers both answers in the order they came. Each callback throws, but the first must not
    // stop the second, and neither may block its queue: the waiting getEmail and then shakeThemes
    // still go out.
    Backend::resume();
    EXPECT_EQ(runtime::lastUncaughtError(), "second");
    backend.answer("ann@example.com");
    GameService::shakeThemes();
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_EQ(backend.sent(), "registerFacebookInfo getEmail getEmail shakeThemes");
}

TEST_F(Transport, ShowsNoSecretInLogsErrorsOrStoredCalls)
{
    struct Target : runtime::LogTarget {
        void log(const runtime::LogEntry& entry) override { text += entry.message + '\n'; }
        QString text;
    };
    const auto log = std::make_shared<Target>();
    runtime::Logger::addTarget(log, runtime::LogLevel::Debug);
    const auto noteError = [&](const auto& error) { log->text += error->toString() + error->errorData.toString(); };
    ann->sessionToken = "SECRET";
    signIn(ann);

    UserService::login("ann", "SECRET", {}, noteError);
    UserService::adminReconnect("ann", "SECRET", {}, noteError);
    UserService::subscribe("ann", "SECRET", "", {}, noteError);
    UserService::loginWithFB("1", "SECRET", {}, {}, noteError);
    UserService::setPassword("SECRET", {}, noteError);
    UserService::registerFacebookInfo("1", "SECRET", {}, {});
    GameService::jostleQuestion(2);
    for (int call = 0; call < 6; ++call) {
        // The password or access token and the session token share one text, so each of the six
        // calls must really carry it twice. jostleQuestion is not among them, as it waits for the
        // foreground calls to end.
        EXPECT_EQ(std::ranges::count(backend.call().args, amf::Value("SECRET")), 2);
        // An unreadable body makes the calls fail, so that their errors are written to the log
        // text too.
        backend.respond({200, "\xff"});
    }
    const auto stored = Cache::bgRequests.get().at(0);
    log->text += joined(stored->args);
    // The stored call holds no token, as the line above puts its arguments in the text unmasked.
    // One is set here, at the place it has in a sent call, to show that toString() masks it.
    stored->args[1] = "SECRET";
    log->text += stored->toString();

    EXPECT_TRUE(log->text.contains("UserService.adminReconnect(ann, *****, ann, *****)"));
    EXPECT_TRUE(log->text.contains("request to GameService.jostleQuestion(ann, *****, 2)"));
    EXPECT_FALSE(log->text.contains("SECRET"));
}

} // namespace brivio
