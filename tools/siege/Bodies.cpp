#include "Modes.h"
#include "Siege.h"

#include <atomic>
#include <thread>

namespace brivio::siege {

/// Connections from one address that each send a request with a body of 1 MiB as fast as the server takes it.
void sendBodies(int port, const Arguments& more)
{
    const int pid = argumentAt(more, 0, 1, 1 << 30, 0);
    const int bodyCount = argumentAt(more, 1, 1, 10'000, 1000);
    const auto end = Clock::now() + std::chrono::seconds(60);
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

} // namespace brivio::siege
