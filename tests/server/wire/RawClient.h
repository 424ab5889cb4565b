#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <string_view>

namespace brivio::server::test {

/// A client of its own socket, which sends what a test tells it, when it tells it.
class RawClient {
public:
    explicit RawClient(int port, const char* from = "127.0.0.1")
        : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in own{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, from, &own.sin_addr);
        ::bind(socket_, reinterpret_cast<const sockaddr*>(&own), sizeof(own));
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        // A server that never answers fails the test rather than holding it.
        const timeval patience{.tv_sec = 10, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    }

    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient() { ::close(socket_); }

    /// Sends nothing more, and says so.
    void finish() const { ::shutdown(socket_, SHUT_WR); }

    /// False once the server has closed the connection.
    bool send(std::string_view bytes) const { return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

    /// Reads until the server closes the connection, and returns what came.
    [[nodiscard]] std::string untilClosed() const
    {
        std::string received;
        std::array<char, 512> answer{};
        ssize_t count = 0;
        while ((count = ::recv(socket_, answer.data(), answer.size(), 0)) > 0)
            received.append(answer.data(), static_cast<std::size_t>(count));
        wasReset_ = count < 0 && errno == ECONNRESET;
        return received;
    }

    /// The connection ended with a reset rather than an orderly close, the last time it was read until closed.
    [[nodiscard]] bool wasReset() const { return wasReset_; }

    /// What has come so far, without waiting.
    [[nodiscard]] std::string waiting() const
    {
        std::array<char, 512> answer{};
        const ssize_t count = ::recv(socket_, answer.data(), answer.size(), MSG_DONTWAIT);
        return count > 0 ? std::string(answer.data(), static_cast<std::size_t>(count)) : std::string();
    }

private:
    int socket_;
    mutable bool wasReset_ = false;
};

/// Sends the bytes from that address, says that nothing more comes, and returns what came back.
inline std::string exchange(int port, const std::string& bytes, const char* from = "127.0.0.1")
{
    const RawClient client(port, from);
    client.send(bytes);
    client.finish();
    return client.untilClosed();
}

} // namespace brivio::server::test
