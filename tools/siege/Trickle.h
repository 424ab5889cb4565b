#pragma once

#include "Siege.h"

#include <functional>

namespace brivio::siege {

/// The hostile connections of the slow siege, all on this thread.
class Trickle {
public:
    using From = std::function<sockaddr_in(int index)>;
    /// What the connection of an index sends once it is open, a whole head, after which it sends nothing more.
    using Head = std::function<std::string(int index)>;

    /// Without `head`, the first `trickling` connections begin a request and send a byte of it every 2 s; with it, they
    /// send their head and wait.
    Trickle(int port, int trickling, int silent, From from, Head head = {})
        : port_(port)
        , epoll_(epoll_create1(EPOLL_CLOEXEC))
        , from_(std::move(from))
        , head_(std::move(head))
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
                    if (!head_ && each.isTrickling && each.isStarted && ::send(socket, "a", 1, MSG_NOSIGNAL) != 1)
                        gone.push_back(socket);
                }
                for (const int socket : gone)
                    lost(socket);
            }
        }
    }

    void print(const char* what = "Trickling connections")
    {
        std::ranges::sort(lives_);
        double longestOpen = 0;
        for (const auto& [socket, each] : open_) {
            if (each.isTrickling && each.isStarted)
                longestOpen = std::max(longestOpen, Seconds(Clock::now() - each.opened).count());
        }
        std::printf(
            "%s closed by the server: %zu, after %.1f s at the median and %.1f s at most; the oldest still open: "
            "%.1f s\n",
            what, lives_.size(), lives_.empty() ? 0 : lives_[lives_.size() / 2], lives_.empty() ? 0 : lives_.back(),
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
            const std::string head = head_
                ? head_(found->second.index)
                : std::string("POST /app/AppService/getAppUpdate/EN HTTP/1.1\r\nHost: x\r\nX-slow: ");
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
    Head head_;
    std::map<int, Connection> open_;
    std::vector<double> lives_;
    std::vector<Connection> retries_;
    int silentOpened_ = 0;
};

} // namespace brivio::siege
