/*
 * Sends real HTTP requests to a small server on loopback and checks both the bytes that arrive and
 * the response handed back. SetUp() installs the network transport and starts the server, then
 * exchange() sends a request, waits for the network and advances the sandbox so that the callback
 * runs. A test sets the raw answer, and if needed the expected request ending, before it calls
 * exchange(). One test swaps in the sandbox's transport to control the moment of the answer, and
 * the variables test needs no server.
 */
#include "platform/runtime/NetworkTransport.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace runtime;

namespace {

/// A server on loopback that gives every request the same raw answer.
class Http : public testing::Test {
protected:
    void SetUp() override
    {
        HttpExchange::setTransport(network);
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                received += socket->readAll();
                // A request may arrive in several pieces, so the server collects them and answers
                // only once the expected ending is there.
                if (received.endsWith(requestEnd)) {
                    socket->write(answer);
                    socket->disconnectFromHost();
                }
            });
        });
    }

    // The transport is set globally and would otherwise stay installed after this fixture.
    void TearDown() override { HttpExchange::setTransport(nullptr); }

    QString url(const QString& path) const { return QString("http://127.0.0.1:%1").arg(server.serverPort()) + path; }

    HttpResponse exchange(const HttpRequest& request)
    {
        std::optional<HttpResponse> response;
        HttpExchange::send(request, forever(), [&](const HttpResponse& given) { response = given; });
        // The callback must not run inside send(). It comes with advance(), after the network has
        // finished, and value() throws if it never came, so a failed exchange must deliver a
        // response too.
        EXPECT_FALSE(response);
        network->waitUntilIdle();
        sandbox.advance();
        return response.value();
    }

    test::Sandbox sandbox;
    std::shared_ptr<NetworkTransport> network = std::make_shared<NetworkTransport>();
    QTcpServer server;
    QByteArray received;
    QByteArray requestEnd = "\r\n\r\n";
    QByteArray answer;
};

TEST_F(Http, SendsThePathAsWrittenAndDeliversAnErrorStatusWithItsBody)
{
    answer = "HTTP/1.1 400 Bad Request\r\nContent-Length: 2\r\n\r\nno";
    const HttpResponse response = exchange(HttpRequest::remove(url("/v2//me"), {{"b", "x&y é"}, {"a", "+"}}));

    // The double slash and the order of the variables are kept. In the values, & becomes %26, a
    // space %20 rather than +, é its two UTF-8 bytes and + %2B.
    EXPECT_TRUE(received.startsWith("DELETE /v2//me?b=x%26y%20%C3%A9&a=%2B HTTP/1.1")) << received.toStdString();
    EXPECT_EQ(response.status, 400);
    EXPECT_EQ(response.body, "no");
}

TEST_F(Http, PostsAForm)
{
    // The form body follows the blank line, so waiting only for the blank line could answer before
    // the body has arrived.
    requestEnd = "\r\n\r\nlanguage=fr";
    answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    EXPECT_TRUE(exchange(HttpRequest::postForm(url("/form"), {{"language", "fr"}})).isSuccess());
    EXPECT_TRUE(received.contains("application/x-www-form-urlencoded"));
}

TEST_F(Http, ACutAnswerOrAnotherSchemeIsNoAnswer)
{
    // The first answer promises nine bytes but closes after three. The second redirects to a local
    // file, which must not be followed.
    for (const char* raw : {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut",
                            "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n"}) {
        answer = raw;
        EXPECT_FALSE(exchange(HttpRequest::get(url("/"))).wasAnswered()) << raw;
    }
    EXPECT_FALSE(exchange(HttpRequest::get("file:///etc/passwd")).wasAnswered());
}

TEST(HttpVariables, FollowTheAddressOwnQueryAfterOneSeparator)
{
    struct Case {
        const char* url;
        const char* sent;
    };
    for (const auto& [url, sent] : {Case{"/v2.2/77/friends", "/v2.2/77/friends?a=1&b=%20"},
                                    Case{"/v2.2/77/friends?", "/v2.2/77/friends?a=1&b=%20"},
                                    Case{"/v2.2/77/friends?limit=1000&", "/v2.2/77/friends?limit=1000&a=1&b=%20"},
                                    Case{"/v2.2/77/friends?limit=1000", "/v2.2/77/friends?limit=1000&a=1&b=%20"}}) {
        for (const HttpRequest& request :
             {HttpRequest::get(url, {{"a", "1"}, {"b", " "}}), HttpRequest::remove(url, {{"a", "1"}, {"b", " "}})})
            EXPECT_EQ(request.url, sent) << request.method.toStdString();
        // Without variables the address stays untouched, even with a trailing "?" or "&".
        EXPECT_EQ(HttpRequest::get(url).url, url);
    }
}

TEST_F(Http, ADetachedExchangeDeliversNothingEvenWhenItsAnswerIsWaiting)
{
    HttpExchange::setTransport(sandbox.network);
    HttpExchange detached = HttpExchange::send(HttpRequest::get(url("/")), forever(), [] { FAIL(); });
    // The answer is already given but not yet delivered when detach() is called, so advance() must
    // find nothing left to deliver.
    sandbox.network->exchanges.at(0).answer({.status = 200});
    detached.detach();
    sandbox.advance();
}

} // namespace
