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

/// A sign-up on a connection of its own, whose answer the test looks at when it likes.
class SignUp {
public:
    SignUp(int port, const char* from, const QString& name)
        : client_(port, from)
    {
        client_.send(callBytes("UserService/subscribe", {name, "pass-1234", "", true, 40018, nullptr}));
    }

    enum class Outcome { Waiting, Refused, Accepted };

    /// Refused: told at once that the server is busy.
    Outcome outcome()
    {
        for (std::string more = client_.waiting(); !more.empty(); more = client_.waiting())
            received_ += more;
        const auto end = received_.find("\r\n\r\n");
        if (end == std::string::npos)
            return Outcome::Waiting;
        const auto error =
            decodeAnswer({200, {}, QByteArray::fromStdString(received_.substr(end + 4))}).record<BackendError>();
        return error && error->code == BackendError::SERVER_BUSY ? Outcome::Refused : Outcome::Accepted;
    }

private:
    RawClient client_;
    std::string received_;
};

TEST_F(Program, AFloodOfSignUpsWaitsForTheHashThreadsAloneAndTheOwnerGoesFirst)
{
    serve();
    const Caller ann = remotePlayer("Ann");
    // More than the hash threads and their line hold, from addresses that may each make that many accounts.
    constexpr int floodSize = 120;
    const std::array<const char*, 5> addresses{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"};
    std::vector<std::unique_ptr<SignUp>> flood;
    for (int index = 0; index < floodSize; ++index)
        flood.push_back(
            std::make_unique<SignUp>(port, addresses.at(index % addresses.size()), "Flood" + QString::number(index)));
    const auto count = [&](SignUp::Outcome outcome) {
        return std::ranges::count_if(flood, [&](const auto& signUp) { return signUp->outcome() == outcome; });
    };
    const auto waitFor = [&](const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!isDone() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
    };
    // Those past the line are refused at once; a call without a password, and the owner's sign-in from home, are
    // answered while most of the others still wait for their hashes.
    waitFor([&] { return count(SignUp::Outcome::Refused) >= 20; });
    EXPECT_GE(count(SignUp::Outcome::Refused), 20);
    EXPECT_EQ(ann.refusal("UserService/checkUsernameAvailability", {"Zed"}), 0);
    EXPECT_LT(count(SignUp::Outcome::Accepted), 40);
    EXPECT_EQ(ann.signInOutcome("Ann", Caller::password), "in");
    EXPECT_LT(count(SignUp::Outcome::Accepted), 40);

    // The others are all answered in the end.
    waitFor([&] { return count(SignUp::Outcome::Waiting) == 0; });
    EXPECT_EQ(count(SignUp::Outcome::Waiting), 0);
    EXPECT_GE(count(SignUp::Outcome::Accepted), 64);
}

} // namespace
} // namespace brivio::server::test
