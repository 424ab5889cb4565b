// Tries the server on this machine as hostile clients would, for a bounded time, and prints what it measured.
//
//   brivio-siege slow PORT [SECONDS [TRICKLING [SILENT]]]  connections that trickle a byte every 2 s and silent ones
//   re-opened at once,
//                                        while a normal call is timed four times a second
//   brivio-siege guess PORT [SECONDS [LOOPS]]  loops that guess one account's password, while another player signs in
//                                        twice a second
//   brivio-siege fill PORT [SECONDS [ADDRESSES [EACH]]]  idle connections from ADDRESSES addresses (12, from
//                                        127.0.0.2), EACH (1,000) from each, opened again as soon as the server closes
//                                        them, while 20 calls, each on a new connection, try to get in; then, once
//                                        they have gone, one more
//   brivio-siege bodies PORT PID [COUNT]  COUNT connections (1,000) from one address that each send a body of 1 MiB,
//                                        while the resident memory of the server's process PID is read
//
// It sends only to 127.0.0.1; the hostile clients come from other addresses of the loopback, as from other machines.

#include "game/model/RecordTypes.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Record.h"
#include "server/Records.h"
#include "server/support/Caller.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace brivio;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

int tricklingCount = 2000;
int silentCount = 3000;
int guessingLoops = 128;
int fillAddresses = 12;
int fillEach = 1000;
int bodyCount = 1000;
/// Spread over so many addresses, each under the server's bound for one address.
constexpr int hostileAddresses = 50;

/// 127.0.1.1 to 127.0.1.50, then again.
sockaddr_in hostileAddress(int index)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    address.sin_addr.s_addr = htonl((127U << 24) | (1U << 8) | static_cast<unsigned>(1 + index % hostileAddresses));
    return address;
}

/// 127.0.0.2 to 127.0.0.13 by default, then again.
sockaddr_in fillingAddress(int index)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    address.sin_addr.s_addr = htonl((127U << 24) | static_cast<unsigned>(2 + index % fillAddresses));
    return address;
}

sockaddr_in serverAddress(int port)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// One kept connection that sends calls and reads their answers, from a source address of its own.
class Client {
public:
    Client(int port, std::optional<sockaddr_in> from)
        : port_(port)
        , from_(from)
    {
    }

    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() { disconnect(); }

    /// The answer's body, or nothing when the exchange failed.
    std::optional<std::string> post(const std::string& path, const QByteArray& body)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (socket_ < 0 && !connect())
                return std::nullopt;
            const std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                + std::to_string(body.size()) + "\r\nContent-Type: application/x-amf\r\n\r\n" + body.toStdString();
            if (::send(socket_, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
                if (auto answer = receive())
                    return answer;
            }
            // A kept connection that the server has closed meanwhile is opened again once.
            disconnect();
        }
        return std::nullopt;
    }

private:
    bool connect()
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int yes = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
        const timeval timeout{.tv_sec = 60, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        if (from_)
            ::bind(socket_, reinterpret_cast<const sockaddr*>(&*from_), sizeof(*from_));
        const sockaddr_in to = serverAddress(port_);
        if (::connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) == 0)
            return true;
        disconnect();
        return false;
    }

    void disconnect()
    {
        if (socket_ >= 0)
            ::close(socket_);
        socket_ = -1;
        buffer_.clear();
    }

    std::optional<std::string> receive()
    {
        while (true) {
            const auto end = buffer_.find("\r\n\r\n");
            if (end != std::string::npos) {
                const auto at = buffer_.find("Content-Length: ");
                const std::size_t length = at < end ? std::stoul(buffer_.substr(at + 16)) : 0;
                if (buffer_.size() >= end + 4 + length) {
                    std::string body = buffer_.substr(end + 4, length);
                    const bool isOk = buffer_.starts_with("HTTP/1.1 200");
                    const bool closes = buffer_.substr(0, end).find("Connection: close") != std::string::npos;
                    buffer_.erase(0, end + 4 + length);
                    if (closes)
                        disconnect();
                    return isOk ? std::optional(body) : std::nullopt;
                }
            }
            std::array<char, 16 << 10> bytes{};
            const ssize_t count = ::recv(socket_, bytes.data(), bytes.size(), 0);
            if (count <= 0)
                return std::nullopt;
            buffer_.append(bytes.data(), static_cast<std::size_t>(count));
        }
    }

    int port_;
    std::optional<sockaddr_in> from_;
    int socket_ = -1;
    std::string buffer_;
};

/// The answer to a remote call: its value, or the code of its error record, or -1 when none came.
struct Outcome {
    amf::Value value;
    int code = 0;
};

Outcome call(Client& client, const char* method, const amf::Array& arguments)
{
    const auto body = client.post(std::string("/app/") + method + "/UK", amf::encode(arguments));
    if (!body)
        return {.code = -1};
    amf::Value value = server::test::decodeAnswer({200, {}, QByteArray::fromStdString(*body)});
    if (const auto refused = value.record<BackendError>())
        return {value, refused->code};
    return {value};
}

struct Times {
    std::vector<double> milliseconds;
    int failed = 0;

    void add(Clock::time_point start, bool isAnswered)
    {
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        failed += isAnswered ? 0 : 1;
    }

    [[nodiscard]] double at(double share)
    {
        if (milliseconds.empty())
            return 0;
        std::ranges::sort(milliseconds);
        const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(milliseconds.size())));
        return milliseconds[std::min(std::max<std::size_t>(index, 1), milliseconds.size()) - 1];
    }

    void print(const char* what)
    {
        std::printf("%s: %zu, failed %d, median %.1f ms, slowest 1%% %.1f ms, slowest %.1f ms\n", what,
                    milliseconds.size(), failed, at(0.5), at(0.99), at(1));
    }
};

/// The hostile connections of the slow siege, all on this thread.
class Trickle {
public:
    using From = sockaddr_in (*)(int index);

    Trickle(int port, int trickling, int silent, From from = hostileAddress)
        : port_(port)
        , epoll_(epoll_create1(EPOLL_CLOEXEC))
        , from_(from)
    {
        for (int index = 0; index < trickling + silent; ++index)
            open(index < trickling, index);
    }

    ~Trickle()
    {
        for (const auto& [socket, each] : open_)
            ::close(socket);
        ::close(epoll_);
    }

    void runUntil(Clock::time_point end)
    {
        std::array<epoll_event, 256> events{};
        auto nextByte = Clock::now() + std::chrono::seconds(2);
        auto nextRetry = Clock::now();
        while (Clock::now() < end) {
            const int count = epoll_wait(epoll_, events.data(), events.size(), 50);
            for (int index = 0; index < count; ++index) {
                const int socket = events[index].data.fd;
                if (events[index].events & EPOLLOUT)
                    started(socket);
                if (events[index].events & (EPOLLIN | EPOLLHUP | EPOLLERR | EPOLLRDHUP))
                    lost(socket);
            }
            if (!retries_.empty() && Clock::now() >= nextRetry) {
                nextRetry = Clock::now() + std::chrono::milliseconds(100);
                for (const Connection& each : std::exchange(retries_, {}))
                    open(each.isTrickling, each.index);
            }
            if (Clock::now() >= nextByte) {
                nextByte += std::chrono::seconds(2);
                std::vector<int> gone;
                for (const auto& [socket, each] : open_) {
                    if (each.isTrickling && each.isStarted && ::send(socket, "a", 1, MSG_NOSIGNAL) != 1)
                        gone.push_back(socket);
                }
                for (const int socket : gone)
                    lost(socket);
            }
        }
    }

    void print()
    {
        std::ranges::sort(lives_);
        double longestOpen = 0;
        for (const auto& [socket, each] : open_) {
            if (each.isTrickling && each.isStarted)
                longestOpen = std::max(longestOpen, Seconds(Clock::now() - each.opened).count());
        }
        std::printf("Trickling connections closed by the server: %zu, after %.1f s at the median and %.1f s at most; "
                    "the oldest still open: %.1f s\n",
                    lives_.size(), lives_.empty() ? 0 : lives_[lives_.size() / 2], lives_.empty() ? 0 : lives_.back(),
                    longestOpen);
        std::printf("Silent connections opened: %d; connections open at the end: %zu\n", silentOpened_, open_.size());
    }

private:
    struct Connection {
        bool isTrickling = false;
        bool isStarted = false;
        int index = 0;
        Clock::time_point opened;
    };

    void open(bool isTrickling, int index)
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket < 0)
            return;
        const sockaddr_in from = from_(index);
        ::bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof(from));
        const sockaddr_in to = serverAddress(port_);
        ::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
        open_[socket] = {isTrickling, false, index, Clock::now()};
        silentOpened_ += isTrickling ? 0 : 1;
        epoll_event event{.events = EPOLLOUT | EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
        epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event);
    }

    void started(int socket)
    {
        const auto found = open_.find(socket);
        if (found == open_.end() || found->second.isStarted)
            return;
        int error = 0;
        socklen_t size = sizeof(error);
        getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0) {
            // No server yet, or none any more: tried again a little later, and not counted.
            retries_.push_back(found->second);
            ::close(socket);
            open_.erase(found);
            return;
        }
        found->second.isStarted = true;
        found->second.opened = Clock::now();
        if (found->second.isTrickling) {
            constexpr std::string_view head = "POST /app/AppService/getAppUpdate/EN HTTP/1.1\r\nHost: x\r\nX-slow: ";
            ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
        }
        epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
        epoll_ctl(epoll_, EPOLL_CTL_MOD, socket, &event);
    }

    /// The server has closed it: another takes its place at once.
    void lost(int socket)
    {
        const auto found = open_.find(socket);
        if (found == open_.end())
            return;
        const Connection each = found->second;
        if (each.isTrickling && each.isStarted)
            lives_.push_back(Seconds(Clock::now() - each.opened).count());
        ::close(socket);
        open_.erase(found);
        open(each.isTrickling, each.index);
    }

    int port_;
    int epoll_;
    From from_;
    std::map<int, Connection> open_;
    std::vector<double> lives_;
    std::vector<Connection> retries_;
    int silentOpened_ = 0;
};

void besiegeSlowly(int port, Clock::time_point end)
{
    Times probes;
    std::thread prober([&] {
        Client client(port, std::nullopt);
        while (Clock::now() < end) {
            const auto start = Clock::now();
            probes.add(start, call(client, "AppService/getAppUpdate", {nullptr, false}).code == 0);
            amf::sweep();
            std::this_thread::sleep_until(start + std::chrono::milliseconds(250));
        }
    });
    Trickle trickle(port, tricklingCount, silentCount);
    trickle.runUntil(end);
    prober.join();
    probes.print("Normal calls");
    trickle.print();
}

/// One normal call on a connection of its own, as a newcomer would make it.
void timeNewcomer(int port, Times& times)
{
    Client client(port, std::nullopt);
    const auto start = Clock::now();
    times.add(start, call(client, "AppService/getAppUpdate", {nullptr, false}).code == 0);
    amf::sweep();
}

void fill(int port, Clock::time_point end)
{
    Times newcomers;
    std::thread prober([&] {
        const auto first = Clock::now() + std::chrono::seconds(2);
        const auto step = (end - first) / 20;
        for (int index = 0; index < 20; ++index) {
            std::this_thread::sleep_until(first + index * step);
            timeNewcomer(port, newcomers);
        }
    });
    {
        Trickle crowd(port, 0, fillAddresses * fillEach, fillingAddress);
        crowd.runUntil(end);
        prober.join();
        crowd.print();
    }
    newcomers.print("Calls from another address while they were held");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Times after;
    timeNewcomer(port, after);
    after.print("A call once they had gone");
}

/// The server's resident memory, in MiB, as `field` (VmRSS, VmHWM) gives it.
double residentMiB(int pid, std::string_view field)
{
    FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!status)
        return 0;
    std::array<char, 256> line{};
    double kib = 0;
    while (std::fgets(line.data(), line.size(), status)) {
        if (std::string_view(line.data()).starts_with(field))
            kib = std::atof(line.data() + field.size() + 1);
    }
    std::fclose(status);
    return kib / 1024;
}

/// Connections from one address that each send a request with a body of 1 MiB as fast as the server takes it.
void sendBodies(int port, int pid, Clock::time_point end)
{
    const std::string body(1 << 20, 'a');
    const std::string request = "POST /app/UserService/getEmail/UK HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
        + std::to_string(body.size()) + "\r\nContent-Type: application/x-amf\r\n\r\n" + body;
    std::printf("Resident before: %.1f MiB (the most so far %.1f MiB)\n", residentMiB(pid, "VmRSS"),
                residentMiB(pid, "VmHWM"));
    std::atomic<bool> isSending = true;
    double mostSeen = 0;
    std::thread sampler([&] {
        while (isSending) {
            mostSeen = std::max(mostSeen, residentMiB(pid, "VmRSS"));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const int epoll = epoll_create1(EPOLL_CLOEXEC);
    std::map<int, std::size_t> sent;
    for (int index = 0; index < bodyCount; ++index) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const sockaddr_in from = fillingAddress(0);
        ::bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof(from));
        const sockaddr_in to = serverAddress(port);
        ::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
        sent[socket] = 0;
        epoll_event event{.events = EPOLLOUT | EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
        epoll_ctl(epoll, EPOLL_CTL_ADD, socket, &event);
    }
    std::map<std::string, int> outcomes;
    std::array<epoll_event, 256> events{};
    while (!sent.empty() && Clock::now() < end) {
        const int count = epoll_wait(epoll, events.data(), events.size(), 50);
        for (int index = 0; index < count; ++index) {
            const int socket = events[index].data.fd;
            std::size_t& done = sent.at(socket);
            if ((events[index].events & EPOLLOUT) && done < request.size()) {
                const ssize_t written = ::send(socket, request.data() + done, request.size() - done, MSG_NOSIGNAL);
                done += written > 0 ? static_cast<std::size_t>(written) : 0;
                if (done == request.size()) {
                    epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
                    epoll_ctl(epoll, EPOLL_CTL_MOD, socket, &event);
                }
            }
            if (events[index].events & (EPOLLIN | EPOLLHUP | EPOLLERR | EPOLLRDHUP)) {
                std::array<char, 64> answer{};
                const ssize_t read = ::recv(socket, answer.data(), answer.size() - 1, 0);
                ++outcomes[read > 12 ? std::string(answer.data(), 12) : std::string("closed unanswered")];
                ::close(socket);
                sent.erase(socket);
            }
        }
    }
    outcomes["still open at the end"] = static_cast<int>(sent.size());
    for (const auto& [socket, done] : sent)
        ::close(socket);
    ::close(epoll);
    isSending = false;
    sampler.join();
    for (const auto& [outcome, count] : outcomes)
        std::printf("  %s: %d\n", outcome.c_str(), count);
    std::printf("Resident: at most %.1f MiB while they were sent; the process's most %.1f MiB\n", mostSeen,
                residentMiB(pid, "VmHWM"));
}

void signUp(int port, const QString& name, const QString& password)
{
    Client client(port, std::nullopt);
    if (call(client, "UserService/subscribe", {name, password, "", true, 40018, nullptr}).code != 0)
        std::printf("Could not sign %s up; perhaps they already are.\n", name.toUtf8().constData());
}

/// 127.0.N.1 and on, each address new to the server.
sockaddr_in freshAddress(unsigned third, int index)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    address.sin_addr.s_addr = htonl((127U << 24) | (third << 16) | (1U << 8) | static_cast<unsigned>(1 + index));
    return address;
}

/// Wrong passwords for a name that exists and for names that do not, each from an address of its own, so that
/// nothing makes them wait: the two should take as long.
void timeRefusals(int port)
{
    constexpr int tries = 5;
    Times known;
    Times unknown;
    for (int index = 0; index < tries; ++index) {
        Client knownClient(port, freshAddress(2, index));
        auto start = Clock::now();
        known.add(start, call(knownClient, "UserService/login", {"bystander", "wrong"}).code > 0);
        Client unknownClient(port, freshAddress(3, index));
        start = Clock::now();
        unknown.add(start,
                    call(unknownClient, "UserService/login", {"nobody" + QString::number(index), "wrong"}).code > 0);
        amf::sweep();
    }
    known.print("Wrong passwords, known name");
    unknown.print("Wrong passwords, unknown name");
}

void guess(int port, Clock::time_point end)
{
    signUp(port, "victim", "the right one");
    signUp(port, "bystander", "mine alone");
    timeRefusals(port);
    std::mutex mutex;
    std::map<int, int> outcomes;
    int longestWait = 0;
    Times guesses;
    std::vector<std::thread> loops;
    for (int index = 0; index < guessingLoops; ++index) {
        loops.emplace_back([&, index] {
            Client client(port, hostileAddress(index));
            for (int count = 0; Clock::now() < end && count < 100'000; ++count) {
                const auto start = Clock::now();
                const Outcome outcome =
                    call(client, "UserService/login", {"victim", "guess " + QString::number(index * 100'000 + count)});
                const std::scoped_lock lock(mutex);
                guesses.add(start, outcome.code > 0);
                ++outcomes[outcome.code];
                if (outcome.code == BackendError::REQUEST_NOT_ALLOWED)
                    longestWait = std::max(longestWait, outcome.value.record<BackendError>()->errorData.asInt());
                amf::sweep();
            }
        });
    }
    Times signIns;
    // The owner of the account guessed at, from the address that they signed up from.
    Times owners;
    {
        Client client(port, std::nullopt);
        for (auto next = Clock::now(); next < end; next += std::chrono::milliseconds(500)) {
            std::this_thread::sleep_until(next);
            auto start = Clock::now();
            signIns.add(start, call(client, "UserService/login", {"bystander", "mine alone"}).code == 0);
            start = Clock::now();
            owners.add(start, call(client, "UserService/login", {"victim", "the right one"}).code == 0);
            amf::sweep();
        }
    }
    for (std::thread& loop : loops)
        loop.join();
    guesses.print("Guesses answered");
    for (const auto& [code, count] : outcomes)
        std::printf("  answered with code %d: %d\n", code, count);
    std::printf("  the longest wait asked: %d s\n", longestWait);
    signIns.print("The other player's sign-ins");
    owners.print("The owner's sign-ins");
}

void allowManyDescriptors()
{
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::vector<std::string> modes{"slow", "guess", "fill", "bodies"};
    if (arguments.size() < 2 || std::ranges::find(modes, arguments[0]) == modes.end()
        || (arguments[0] == "bodies" && arguments.size() < 3)) {
        std::fprintf(stderr, "Usage: brivio-siege slow|guess|fill PORT [SECONDS ...], brivio-siege bodies PORT PID\n");
        return 2;
    }
    registerRecordTypes();
    allowManyDescriptors();
    const int port = std::stoi(arguments[1]);
    if (arguments[0] == "bodies") {
        bodyCount = arguments.size() > 3 ? std::clamp(std::stoi(arguments[3]), 1, 10'000) : bodyCount;
        sendBodies(port, std::stoi(arguments[2]), Clock::now() + std::chrono::seconds(60));
        return 0;
    }
    const auto seconds = std::chrono::seconds(arguments.size() > 2 ? std::clamp(std::stoi(arguments[2]), 1, 600) : 60);
    // A fourth argument sets the number of hostile loops or connections, 0 giving the figures without them.
    if (arguments.size() > 3) {
        guessingLoops = std::clamp(std::stoi(arguments[3]), 0, 1000);
        tricklingCount = std::clamp(std::stoi(arguments[3]), 0, 10'000);
        silentCount = arguments.size() > 4 ? std::clamp(std::stoi(arguments[4]), 0, 10'000) : silentCount;
        fillAddresses = std::clamp(std::stoi(arguments[3]), 1, 200);
        fillEach = arguments.size() > 4 ? std::clamp(std::stoi(arguments[4]), 1, 10'000) : fillEach;
    }
    const auto end = Clock::now() + seconds;
    if (arguments[0] == "slow")
        besiegeSlowly(port, end);
    else if (arguments[0] == "fill")
        fill(port, end);
    else
        guess(port, end);
    return 0;
}
