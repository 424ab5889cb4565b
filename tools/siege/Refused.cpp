#include "Modes.h"
#include "Siege.h"

#include "game/model/BackendError.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Record.h"
#include "server/support/Caller.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace brivio::siege {

namespace {

/// Loops at once, each with so many tries in flight: each refusal leaves a second late, so it takes thousands in
/// flight to send a hundred thousand in a minute or so.
constexpr int floodLoops = 64;
constexpr int triesInFlight = 64;

/// 127.200.0.0 and on, each address new to the server and far from the other modes'.
sockaddr_in floodAddress(int index)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    address.sin_addr.s_addr = htonl((127U << 24) | ((200U + static_cast<unsigned>(index >> 16)) << 16)
                                    | static_cast<unsigned>(index & 0xffff));
    return address;
}

/// A request that closes its connection once answered.
std::string closingRequest(const char* method, const amf::Array& arguments)
{
    const QByteArray body = amf::encode(arguments);
    return "POST /app/" + std::string(method)
        + "/UK HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size())
        + "\r\nContent-Type: application/x-amf\r\n\r\n" + body.toStdString();
}

/// A connection from `from` that has sent `request`, or -1.
int sent(int port, const sockaddr_in& from, const std::string& request)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval timeout{.tv_sec = 60, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    const sockaddr_in to = serverAddress(port);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof(from)) != 0
        || ::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) != 0
        || ::send(socket, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
        ::close(socket);
        return -1;
    }
    return socket;
}

/// The code of the error record that the connection is answered with, 0 for a success, -1 for no answer.
int answerCode(int socket)
{
    std::string answer;
    std::array<char, 4096> bytes{};
    for (ssize_t count = 0; (count = ::recv(socket, bytes.data(), bytes.size(), 0)) > 0;)
        answer.append(bytes.data(), static_cast<std::size_t>(count));
    ::close(socket);
    const auto bodyAt = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 200") || bodyAt == std::string::npos)
        return -1;
    const amf::Value value =
        server::test::decodeAnswer({200, {}, QByteArray::fromStdString(answer.substr(bodyAt + 4))});
    const auto refused = value.record<BackendError>();
    return refused ? refused->code : 0;
}

/// The guesser's try, and its outcome: "wrong", "in" or "wait N s".
std::string guessFrom(int port, const sockaddr_in& from)
{
    Client client(port, from);
    const Outcome outcome = call(client, "UserService/login", {"guessed", "a guess"});
    if (outcome.code == BackendError::REQUEST_NOT_ALLOWED)
        return "wait " + std::to_string(outcome.value.record<BackendError>()->errorData.asInt()) + " s";
    return outcome.code == BackendError::WRONG_CREDENTIALS ? "wrong" : "code " + std::to_string(outcome.code);
}

/// Wrong passwords from the guesser until `wrong` of them were checked, each after the wait that the last asked.
void guessUntil(int port, const sockaddr_in& from, int wrong)
{
    for (int checked = 0; checked < wrong;) {
        const std::string outcome = guessFrom(port, from);
        std::printf("  the guesser: %s\n", outcome.c_str());
        if (outcome.starts_with("wait "))
            std::this_thread::sleep_for(std::chrono::seconds(std::stoi(outcome.substr(5))));
        else
            ++checked;
    }
}

} // namespace

void floodRefused(int port, const Arguments& more)
{
    const int floodSize = argumentAt(more, 0, 1, 1 << 20, 136'000);
    signUp(port, "guessed", "the right one");
    signUp(port, "held", "another one");
    sockaddr_in guesser = floodAddress(0);
    guesser.sin_addr.s_addr = htonl((127U << 24) | (199U << 16) | 1U);
    std::printf("The guesser's 8 wrong passwords for one account:\n");
    guessUntil(port, guesser, 8);

    const std::string request = closingRequest("UserService/login", {"held", "a guess"});
    std::atomic<int> next = 0;
    std::mutex mutex;
    std::map<int, int> outcomes;
    const auto start = Clock::now();
    std::vector<std::thread> loops;
    for (int loop = 0; loop < floodLoops; ++loop) {
        loops.emplace_back([&] {
            while (next < floodSize) {
                std::vector<int> sockets;
                for (int index = 0; index < triesInFlight && next < floodSize; ++index)
                    sockets.push_back(sent(port, floodAddress(1 + next++), request));
                for (const int socket : sockets) {
                    const int code = socket < 0 ? -1 : answerCode(socket);
                    const std::scoped_lock lock(mutex);
                    ++outcomes[code];
                }
                amf::sweep();
            }
        });
    }
    for (std::thread& loop : loops)
        loop.join();
    std::printf("Tries for another, held account, from %d fresh addresses, in %.1f s:\n", floodSize,
                Seconds(Clock::now() - start).count());
    for (const auto& [code, count] : outcomes)
        std::printf("  answered with code %d: %d\n", code, count);

    std::printf("The guesser's next tries:\n");
    guessUntil(port, guesser, 1);
    std::printf("  then: %s\n", guessFrom(port, guesser).c_str());
}

} // namespace brivio::siege
