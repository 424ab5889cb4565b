/*
 * Checks the server's web endpoints by passing requests straight to handle: sign-in, request
 * inboxes, the life of a token, pictures and pages. The graph cases get a token from signIn, pass
 * it to ask and read the outcome with codeOf.
 */
#include "platform/amf/Json.h"
#include "server/wire/ServerTest.h"

#include <QImage>

namespace brivio::server::test {
namespace {

class Graph : public ServerTest {
protected:
    // The token is written first among the variables, for GET as for POST and even when it is
    // empty, as in signIn. What `variables` holds must therefore be name=value pairs joined by &.
    amf::Value ask(const char* method, const QString& path, const QString& token, const QString& variables = {})
    {
        (void)stranger();
        const Response response = server->handle({method, "/graph/" + path, "access_token=" + token + '&' + variables});
        return amf::parseJson(response.body).value();
    }

    QString signIn(const QString& account)
    {
        return ask("POST", "local/login", {}, "account=" + account)["access_token"].asText();
    }
    // The tests read 0 as an answer without an error.
    static int codeOf(const amf::Value& answer) { return amf::integerOf(answer["error"]["code"]); }
};

TEST_F(Graph, AnInboxIsItsOwnersAlone)
{
    const QString alice = signIn("1001");
    const QString bruno = signIn("1002");
    // Two recipients are named and only 1002 comes back: the unknown one is left out without
    // failing the request.
    EXPECT_EQ(ask("POST", "me/apprequests", alice, "to=1002,nobody&data=ticket-send-a")["to"].toString(), "1002");
    EXPECT_EQ(codeOf(ask("GET", "1002/apprequests", alice)), 200);

    const amf::Value request = ask("GET", "/me/apprequests", bruno)["data"].asList().at(0);
    EXPECT_EQ(request["from"]["id"].toString(), "1001");
    EXPECT_EQ(request["data"].toString(), "ticket-send-a");
    // The order matters: Bruno's deletion can succeed only if Alice's refused one left the request
    // in place.
    EXPECT_EQ(codeOf(ask("DELETE", '/' + request["id"].asText(), alice)), 100);
    EXPECT_EQ(codeOf(ask("DELETE", '/' + request["id"].asText(), bruno)), 0);
    EXPECT_TRUE(ask("GET", "me/apprequests", bruno)["data"].asList().empty());
}

TEST_F(Graph, ATokenVouchesForOneAccountUntilItExpires)
{
    const QString alice = signIn("1001");
    const auto signInToGame = [&](const char* id) {
        return stranger().refusal("UserService/loginWithFB", {id, alice, nullptr, true, 40018, nullptr});
    };
    EXPECT_EQ(signInToGame("1002"), BackendError::FB_INVALID_SESSION_TOKEN);
    EXPECT_EQ(signInToGame("1001"), 0);
    EXPECT_EQ(ask("GET", "v2.2/me/friends", signIn("1002"))["data"].asList().size(), 1U);
    EXPECT_TRUE(ask("GET", "v2.2/1002", alice)["email"].isNull());
    EXPECT_EQ(codeOf(ask("POST", "v2.2/me/marvit:win", alice)), 200);

    // The same token passed for 1001 just above, so only the time that has gone by can turn it
    // down here.
    runtime::ManualClock::advance(std::chrono::days(60));
    EXPECT_EQ(codeOf(ask("GET", "v2.2/me", alice)), 190);
    EXPECT_EQ(signInToGame("1001"), BackendError::FB_INVALID_SESSION_TOKEN);
}

TEST_F(Graph, PicturesAreBoundedAndPagesEscaped)
{
    start();
    // The width of 80 is kept, while the height of 99999 is cut to 600.
    EXPECT_EQ(QImage::fromData(server->handle({"GET", "/graph/1003/picture/", "width=80&height=99999"}).body).size(),
              QSize(80, 600));
    EXPECT_FALSE(server->handle({"GET", "/pages/<script>"}).body.contains("<script>"));
}

} // namespace
} // namespace brivio::server::test
