#include "Modes.h"

#include <thread>

namespace brivio::siege {

namespace {

/// Whether the server has answered or closed the connection.
bool hasEnded(int socket)
{
    char byte = 0;
    const ssize_t count = ::recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return count >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
}

} // namespace

/// Connections that each send a head in two parts, 16,000 bytes and then 384, as long together as the server takes,
/// from 50 addresses, while the server's resident memory is read.
void sendHeadsInTwoParts(int port, const Arguments& more)
{
    const int pid = argumentAt(more, 0, 1, 1 << 30, 0);
    const int count = argumentAt(more, 1, 1, 20'000, 10'000);
    const std::string start = "POST /app/UserService/getEmail/UK HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Note: ";
    const std::string first = start + std::string(16'000 - start.size(), 'a');
    const std::string second(384, 'a');
    const double before = residentMiB(pid, "VmRSS");
    const auto began = Clock::now();
    std::vector<int> sockets;
    for (int index = 0; index < count; ++index) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in from = hostileAddress(index);
        ::bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof(from));
        const sockaddr_in to = serverAddress(port);
        if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) != 0
            || ::send(socket, first.data(), first.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(first.size())) {
            std::printf("Connection %d could not be opened or written to.\n", index);
            ::close(socket);
            break;
        }
        sockets.push_back(socket);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double afterFirst = residentMiB(pid, "VmRSS");
    for (const int socket : sockets)
        ::send(socket, second.data(), second.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double afterSecond = residentMiB(pid, "VmRSS");
    const auto ended = std::ranges::count_if(sockets, hasEnded);
    const double took = Seconds(Clock::now() - began).count();
    for (const int socket : sockets)
        ::close(socket);
    const auto perConnection = [&](double resident) {
        return (resident - before) * 1024 / std::max<double>(1, static_cast<double>(sockets.size()));
    };
    std::printf("Connections: %zu, of which the server answered or closed %td, in %.1f s\n", sockets.size(), ended,
                took);
    std::printf("Resident before: %.1f MiB; after the first parts %.1f MiB (%.1f KiB each); after the second %.1f MiB "
                "(%.1f KiB each)\n",
                before, afterFirst, perConnection(afterFirst), afterSecond, perConnection(afterSecond));
}

} // namespace brivio::siege
