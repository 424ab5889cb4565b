/*
 * Drives a test server through its service and graph calls while a second connection to the same
 * database file holds a write transaction, and checks that reads and refusals are answered
 * meanwhile. A second case checks that the size the server reports for its database grows as
 * players are added.
 */
#include "platform/amf/Json.h"
#include "server/db/Database.h"
#include "server/wire/ServerTest.h"

namespace brivio::server::test {
namespace {

using Transactions = ServerTest;

TEST_F(Transactions, WhileTheDatabaseIsHeldForWritingReadersAndStrangersAreStillAnswered)
{
    const Caller ann = newPlayer("Ann");
    // Only the token differs from Ann's, so the refusal expected below is down to it.
    Caller forger = ann;
    forger.token = "forged";
    const auto graph = [&](const char* method, const QString& path, const QString& variables) {
        return amf::parseJson(server->handle({method, "/graph/" + path, variables}).body).value();
    };
    // Signed in before the other transaction opens, as the graph read inside it needs this token.
    const QString token = graph("POST", "local/login", "account=1001")["access_token"].asText();

    // Another program's write transaction: a call that waited for it would fail once the wait ran out.
    Database other(options.databasePath);
    other.transact([&] {
        EXPECT_EQ(ann.refusal("UserService/getEmail"), 0);
        EXPECT_EQ(ann.list<Player>("AppService/getPlayersWithIds", {amf::Array{ann.id}}).size(), 1U);
        EXPECT_EQ(forger.refusal("AppService/giveTicketsAfterIncentivizedAd"), BackendError::INVALID_SESSION);
        EXPECT_EQ(graph("GET", "v2.2/me", "access_token=" + token)["id"].toString(), "1001");
    });
    ann.succeed("AppService/giveTicketsAfterIncentivizedAd");
}

TEST_F(Transactions, TheServerCountsWhatItsDatabaseHoldsAsPlayersComeIn)
{
    std::ignore = newPlayer("Ann");
    const std::int64_t atFirst = server->databaseBytes();
    EXPECT_GT(atFirst, 0);
    for (int player = 0; player < 40; ++player)
        std::ignore = newPlayer(QString("Player%1").arg(player));
    EXPECT_GT(server->databaseBytes(), atFirst);
}

} // namespace
} // namespace brivio::server::test
