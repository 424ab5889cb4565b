#include "server/wire/Program.h"
#include "server/wire/RawClient.h"

namespace brivio::server::test {
namespace {

using testing::HasSubstr;

constexpr auto proxy = "127.0.0.2";
constexpr auto elsewhere = "127.0.0.3";
constexpr auto home = "198.51.100.1";
/// The first entry is the client's own word, which would make it the owner at home; the proxy adds the last.
constexpr auto guesser = "198.51.100.1, 203.0.113.5";

Response responseIn(const std::string& answer)
{
    const auto bodyAt = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 ") || bodyAt == std::string::npos)
        return {.status = 0};
    return {.status = std::stoi(answer.substr(9, 3)), .body = QByteArray::fromStdString(answer.substr(bodyAt + 4))};
}

/// The real program, behind a proxy that it trusts.
class BehindAProxy : public Program {
protected:
    void SetUp() override { serve({"--trusted-proxy", proxy}); }

    /// Calls from `from`, each forwarded for the caller's `peer`.
    [[nodiscard]] Caller callerAt(const char* from) const
    {
        return Caller([this, from](const Request& request) {
            const std::string body = request.body.toStdString();
            return responseIn(exchange(port,
                                       "POST " + request.path.toStdString()
                                           + " HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: " + request.peer.toStdString()
                                           + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
                                       from));
        });
    }

    /// Ann signs up at home through the proxy.
    void signUpAnn() const { (void)callerAt(proxy).from(home).signUp("Ann"); }

    /// Wrong guesses until one is held; returns how many were wrong, or -1 when none is held within 20.
    static int guessesUntilHeld(const Caller& guessing)
    {
        for (int wrong = 0; wrong < 20; ++wrong) {
            const QString outcome = guessing.signInOutcome("Ann", "guess");
            if (outcome != "wrong")
                return outcome.startsWith("wait ") ? wrong : -1;
        }
        return -1;
    }
};

TEST_F(BehindAProxy, GuessesAreCountedForTheForwardedClient)
{
    signUpAnn();
    EXPECT_EQ(guessesUntilHeld(callerAt(proxy).from(guesser)), 5);
    EXPECT_EQ(callerAt(proxy).from(home).signInOutcome("Ann", Caller::password), "in");
}

TEST_F(BehindAProxy, AClientIsCountedAsTheProxyWritesIt)
{
    signUpAnn();
    const Caller guessing = callerAt(proxy).from("203.0.113.5:40123");
    EXPECT_EQ(guessesUntilHeld(guessing), 5);
    // The first wait has passed while its refusal was held back; the next lasts 2 s, in which the owner signs in.
    EXPECT_EQ(guessing.signInOutcome("Ann", "guess"), "wrong");
    for (const char* owner : {"198.51.100.1:5123", "[::ffff:198.51.100.1]:443", "::ffff:198.51.100.1"})
        EXPECT_EQ(callerAt(proxy).from(owner).signInOutcome("Ann", Caller::password), "in") << owner;
}

TEST_F(BehindAProxy, AClientThatCannotBeReadIsNeverAKnownPlace)
{
    signUpAnn();
    // Were the owner's sign-in through such an entry remembered, the guesses through any would never be held.
    EXPECT_EQ(callerAt(proxy).from("unknown").signInOutcome("Ann", Caller::password), "in");
    EXPECT_EQ(guessesUntilHeld(callerAt(proxy).from("unknown")), 5);
    // Another such entry is the same place: its first wait has passed while the refusal was held back, the next is
    // longer.
    EXPECT_EQ(guessesUntilHeld(callerAt(proxy).from("_hidden")), 1);
    EXPECT_TRUE(callerAt(proxy).from("unknown").signInOutcome("Ann", Caller::password).startsWith("wait "));
    EXPECT_EQ(callerAt(proxy).from(home).signInOutcome("Ann", Caller::password), "in");
}

TEST_F(BehindAProxy, AnotherPeerIsNotBelievedWhateverItForwards)
{
    signUpAnn();
    // Were the header believed, these would come from the owner's home, where guesses are never held.
    EXPECT_EQ(guessesUntilHeld(callerAt(elsewhere).from(home)), 5);
    const std::string offers = "GET /offers/delivery/mobilePanel.php?applicationKey=k&applicationUserId=u&pageSize=1 "
                               "HTTP/1.1\r\nHost: x\r\nX-Forwarded-Proto: https\r\n\r\n";
    EXPECT_THAT(exchange(port, offers, proxy), HasSubstr("https://x/offers/"));
    EXPECT_THAT(exchange(port, offers, elsewhere), HasSubstr("http://x/offers/"));
}

TEST_F(BehindAProxy, TheProxyHoldsMoreConnectionsThanAnAddressAndEachClientItsOwnBytes)
{
    const std::string page = "GET /confidentialite HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    for (const auto& [from, answered] : {std::pair{proxy, 300}, std::pair{elsewhere, 256}}) {
        std::vector<std::unique_ptr<RawClient>> crowd;
        for (int index = 0; index < 300; ++index)
            crowd.push_back(std::make_unique<RawClient>(port, from));
        std::this_thread::sleep_for(200ms);
        const auto served = std::ranges::count_if(crowd, [&](const auto& client) {
            return client->send(page) && client->untilClosed().starts_with("HTTP/1.1 200");
        });
        EXPECT_EQ(served, answered) << from;
    }

    // One client may hold 32 MiB of requests in flight, 31 of these with their heads, each but a byte short of its
    // end; another client has its own.
    const auto bodyFor = [&](const char* client) {
        auto sending = std::make_unique<RawClient>(port, proxy);
        sending->send("POST /app/UserService/getEmail HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: " + std::string(client)
                      + "\r\nContent-Length: 1048576\r\n\r\n" + std::string((1 << 20) - 1, 'a'));
        return sending;
    };
    std::vector<std::unique_ptr<RawClient>> greedy;
    for (int index = 0; index < 32; ++index)
        greedy.push_back(bodyFor("203.0.113.5"));
    const auto other = bodyFor(home);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(
        std::ranges::count_if(greedy, [](const auto& client) { return client->waiting().starts_with("HTTP/1.1 503"); }),
        1);
    EXPECT_EQ(other->waiting(), "");
}

} // namespace
} // namespace brivio::server::test
