#pragma once

// What the modes of the siege share: addresses to come from, a client that keeps its connection, and timings.

#include "platform/amf/Value.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace brivio::siege {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
/// A mode's own arguments, after the port.
using Arguments = std::vector<std::string>;

/// Spread over so many addresses, each under the server's bound for one address.
constexpr int hostileAddresses = 50;

/// 127.0.1.1 to 127.0.1.50, then again.
sockaddr_in hostileAddress(int index);
/// 127.0.0.2 and on, then again from 127.0.0.2 after `addresses` of them.
sockaddr_in fillingAddress(int index, int addresses = 12);
sockaddr_in serverAddress(int port);
/// 127.0.N.1 and on, each address new to the server.
sockaddr_in freshAddress(unsigned third, int index);

/// Loops that each make one call over and over from an address of their own, 127.40.1.1 and on (then 127.41.1.1 and
/// on for each address's second loop), until the end.
struct Flood {
    Clock::time_point end;
    int addresses;
    int loopsPerAddress;
    const char* method;
    /// For a loop's index and its count of calls so far.
    std::function<amf::Array(int loop, int count)> arguments;
};

/// Runs the flood while a call that needs no password is timed ten times from another address, and the owner of an
/// account signs in five times from the address they signed up from; then prints what it measured.
void floodBeside(int port, const Flood& flood);

/// Signs a player up from 127.0.0.1, saying so when it fails.
void signUp(int port, const QString& name, const QString& password);
/// The server's resident memory, in MiB, as `field` (VmRSS, VmHWM) gives it.
double residentMiB(int pid, std::string_view field);
/// The number that stands at `index` among a mode's arguments, kept within [least, most], or `otherwise`.
int argumentAt(const Arguments& arguments, std::size_t index, int least, int most, int otherwise);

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

Outcome call(Client& client, const char* method, const amf::Array& arguments);

struct Times;

/// One normal call on a connection of its own, as a newcomer would make it.
void timeNewcomer(int port, Times& times);
/// Times 20 newcomers from 127.0.0.1, from 2 s on and evenly until `end`, on a thread of their own.
[[nodiscard]] std::thread timeNewcomers(int port, Clock::time_point end, Times& times);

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

} // namespace brivio::siege
