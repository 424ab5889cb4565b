#include "server/wire/Program.h"

#include <csignal>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brivio::server::test {
namespace {

using testing::HasSubstr;

TEST_F(Program, KilledDuringPlayItKeepsEveryAcknowledgedTurnAndCoin)
{
    serve();
    const std::array players{remotePlayer("Ann"), remotePlayer("Bob")};
    std::atomic<int> finished = 0;
    {
        const std::jthread killer([&, pid = running.processId()](const std::stop_token& stop) {
            while (finished < 5 && !stop.stop_requested())
                std::this_thread::sleep_for(3ms);
            kill(static_cast<pid_t>(pid), SIGKILL);
        });
        EXPECT_ANY_THROW(while (true) {
            const Caller& first = players[finished % 2];
            const Caller& second = players[1 - finished % 2];
            const auto game = openHeadsUp(first, second);
            first.play(game, 20);
            second.play(game, 10);
            ++finished;
        });
    }
    running.waitForFinished();
    serve();

    // The call that was cut off took effect whole or not at all.
    const auto newest = headsUps(players[0]).at(0);
    const int stored = newest->score[0] + newest->score[1] + (newest->isFinished() ? 1 : 0);
    EXPECT_GE(finished, 5);
    EXPECT_THAT(stored - finished, testing::AnyOf(0, 1));
    EXPECT_EQ(players[0].player()->coins + players[1].player()->coins, 200 + 20 * stored);
}

TEST_F(Program, OperatorCommandsReachARunningServerWhichStopsCleanly)
{
    serve();
    const Caller ann = remotePlayer("Ann");
    runToEnd({"premium", "ann", "on"}, 0);
    EXPECT_TRUE(ann.player()->isPremium);
    runToEnd({"maintenance", "on", "Back soon"}, 0);
    EXPECT_EQ(ann.refusal("UserService/getEmail"), BackendError::SERVER_MAINTENANCE);
    runToEnd({"maintenance", "off"}, 0);
    EXPECT_EQ(ann.refusal("UserService/getEmail"), 0);

    running.terminate();
    ASSERT_TRUE(running.waitForFinished());
    EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(running.exitCode(), 0);
}

/// A client that starts a request and then sends nothing more.
class SilentClient {
public:
    explicit SilentClient(int port)
        : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        const std::string_view start = "POST /app/UserService/getEmail HTTP/1.1\r\n";
        ::send(socket_, start.data(), start.size(), 0);
    }

    SilentClient(const SilentClient&) = delete;
    SilentClient& operator=(const SilentClient&) = delete;
    ~SilentClient() { ::close(socket_); }

    /// Waits for the server to close the connection, after an answer or without one.
    [[nodiscard]] bool isDropped() const
    {
        std::array<char, 512> answer{};
        ssize_t received = 0;
        while ((received = ::recv(socket_, answer.data(), answer.size(), 0)) > 0) { }
        return received == 0;
    }

private:
    int socket_;
};

TEST_F(Program, SilentClientsHoldOnlyTheirOwnConnectionsAndOnlyForTheReadTimeout)
{
    serve({"--connections", "3", "--read-timeout", "1", "--largest-body", "1000"});
    const Caller ann = remotePlayer("Ann");
    const auto start = std::chrono::steady_clock::now();
    {
        const SilentClient first(port);
        const SilentClient second(port);
        // One connection is left, and a call does not wait for the silent ones.
        EXPECT_EQ(ann.refusal("UserService/getEmail"), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
        EXPECT_TRUE(first.isDropped());
        EXPECT_TRUE(second.isDropped());
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    }
    const auto tooLarge = httplib::Client("127.0.0.1", port)
                              .Post("/app/UserService/getEmail", std::string(2000, 'x'), "application/x-amf");
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->status, 413);
}

TEST_F(Program, WhatStopsTheStartIsSaidInOneLine)
{
    const auto expectLine = [&](const QStringList& arguments, const char* reason) {
        const std::string output = runToEnd(arguments, 1);
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    };
    serve();
    EXPECT_THAT(runToEnd({"--help"}, 0), HasSubstr("--listen"));
    expectLine({"--listen", "127.0.0.1:" + QString::number(port)}, "the port is in use");
    expectLine({"--listen", "8080"}, "HOST:PORT");
    expectLine({"--read-timeout", "0"}, "--read-timeout needs a whole number above 0");
    expectLine({"--content", "/nowhere"}, "/nowhere/config.txt");
    expectLine({"premium", "Nobody", "on"}, "no player called Nobody");
    expectLine({"dance"}, "Unknown command");
    Database(options.databasePath).transact([&] { expectLine({"--listen", "127.0.0.1:0"}, "database is locked"); });
}

} // namespace
} // namespace brivio::server::test
