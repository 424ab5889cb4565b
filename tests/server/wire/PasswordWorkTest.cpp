#include "platform/amf/Codec.h"
#include "server/wire/Program.h"
#include "server/wire/RawClient.h"

#include <thread>

namespace brivio::server::test {
namespace {

std::string callBytes(const QString& method, const amf::Array& arguments)
{
    const QByteArray body = amf::encode(arguments);
    return "POST /app/" + method.toStdString()
        + "/UK HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body.toStdString();
}

/// A call on a connection of its own, whose answer the test looks at when it likes.
class PendingCall {
public:
    PendingCall(int port, const char* from, const QString& method, const amf::Array& arguments)
        : client_(port, from)
    {
        client_.send(callBytes(method, arguments));
    }

    /// The code of the answer's error record, 0 for another answer, or nothing while it has not come.
    std::optional<int> code()
    {
        for (std::string more = client_.waiting(); !more.empty(); more = client_.waiting())
            received_ += more;
        const auto end = received_.find("\r\n\r\n");
        if (end == std::string::npos)
            return std::nullopt;
        const auto error =
            decodeAnswer({200, {}, QByteArray::fromStdString(received_.substr(end + 4))}).record<BackendError>();
        return error ? error->code : 0;
    }

private:
    RawClient client_;
    std::string received_;
};

using Calls = std::vector<std::unique_ptr<PendingCall>>;

std::ptrdiff_t countAnswered(Calls& calls, std::optional<int> code)
{
    return std::ranges::count_if(calls, [&](const auto& call) { return call->code() == code; });
}

void waitFor(const std::function<bool()>& isDone)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!isDone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
}

TEST_F(Program, AFloodOfSignUpsWaitsForTheHashThreadsAloneAndTheOwnerGoesFirst)
{
    serve();
    const Caller ann = remotePlayer("Ann");
    // More than the hash threads and their line hold, from addresses that may each make that many accounts.
    constexpr int floodSize = 120;
    const std::array<const char*, 5> addresses{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"};
    Calls flood;
    for (int index = 0; index < floodSize; ++index) {
        flood.push_back(std::make_unique<PendingCall>(
            port, addresses.at(index % addresses.size()), "UserService/subscribe",
            amf::Array{"Flood" + QString::number(index), "pass-1234", "", true, 40018, nullptr}));
    }
    const auto refused = [&] { return countAnswered(flood, BackendError::SERVER_BUSY); };
    const auto accepted = [&] { return countAnswered(flood, 0); };
    // Those past the line are refused at once; a call without a password, and the owner's sign-in from home, are
    // answered while most of the others still wait for their hashes.
    waitFor([&] { return refused() >= 20; });
    EXPECT_GE(refused(), 20);
    EXPECT_EQ(ann.refusal("UserService/checkUsernameAvailability", {"Zed"}), 0);
    EXPECT_LT(accepted(), 40);
    EXPECT_EQ(ann.signInOutcome("Ann", Caller::password), "in");
    EXPECT_LT(accepted(), 40);

    // The others are all answered in the end.
    waitFor([&] { return countAnswered(flood, std::nullopt) == 0; });
    EXPECT_EQ(countAnswered(flood, std::nullopt), 0);
    EXPECT_GE(accepted(), 64);
}

TEST_F(Program, GuessesWaitingForTheirHashesCountAsTriesUnderWayAndCostNoMore)
{
    serve();
    (void)remotePlayer("Ann");
    const auto processorTime = [&](const char* from, int count) {
        const double before = processorSeconds(running.processId());
        Calls guesses;
        for (int guess = 0; guess < count; ++guess) {
            guesses.push_back(std::make_unique<PendingCall>(port, from, "UserService/login",
                                                            amf::Array{"Ann", "guess " + QString::number(guess)}));
        }
        waitFor([&] { return countAnswered(guesses, std::nullopt) == 0; });
        EXPECT_EQ(countAnswered(guesses, std::nullopt), 0);
        EXPECT_LE(countAnswered(guesses, BackendError::WRONG_CREDENTIALS), 5);
        return processorSeconds(running.processId()) - before;
    };
    const double one = processorTime("127.0.0.2", 1);
    // At once, more than the free tries of one address at one account: those in line for their hashes hold the others
    // back as if they had failed already, so those are refused before they cost a hash.
    const double crowd = processorTime("127.0.0.3", 20);
    EXPECT_LT(crowd, 10 * one);
}

} // namespace
} // namespace brivio::server::test
