#include "server/program/Listener.h"

#include "platform/amf/Record.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Text.h"
#include "server/Server.h"
#include "server/program/HttpLoop.h"

#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace brivio::server {

namespace {

const runtime::Logger logger{"Listener"};

/// Lowers the caps of connections to what the process may open, leaving descriptors for the database, whose
/// connections take two each and are at most one for each worker, and for the rest of the program.
Limits fitted(Limits limits)
{
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY)
        return limits;
    const auto most = static_cast<long>(descriptors.rlim_cur);
    const long room = std::max(most - 2L * limits.workers - 64, most / 4);
    if (limits.connections <= room)
        return limits;
    limits.connections = static_cast<int>(room);
    limits.connectionsPerAddress = std::min(limits.connectionsPerAddress, limits.connections);
    logger.warn("Holding {0} connections at most, {1} from one address, since the process may open {2} files.",
                limits.connections, limits.connectionsPerAddress, most);
    return limits;
}

/// Runs on a worker, beside the other workers' requests.
Response answer(Server& server, const Request& request)
{
    Response answer = server.handle(request);
    // The request's records were made on this thread, which alone can free them.
    amf::sweep();
    return answer;
}

/// Returns the listening socket and its port.
std::pair<int, int> bindPort(const QString& host, int port, int backlog)
{
    const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.toStdString().c_str(), service.c_str(), &hints, &found) != 0 || !found)
        throw runtime::Error(runtime::format("Cannot listen on {0}:{1}: the address is not available.", host, port));
    const int socket = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    errno = 0;
    const bool isBound = socket >= 0 && ::bind(socket, found->ai_addr, found->ai_addrlen) == 0;
    freeaddrinfo(found);
    if (!isBound || ::listen(socket, backlog) != 0) {
        const char* reason = errno == EADDRINUSE ? "the port is in use" : "the address is not available";
        ::close(socket);
        throw runtime::Error(runtime::format("Cannot listen on {0}:{1}: {2}.", host, port, reason));
    }
    sockaddr_storage bound{};
    socklen_t size = sizeof(bound);
    getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size);
    const auto boundPort = bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                                       : reinterpret_cast<const sockaddr_in&>(bound).sin_port;
    return {socket, ntohs(boundPort)};
}

/// Threads started afterwards block them too, so they reach only whoever waits for them.
sigset_t blockStopSignals()
{
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    return stops;
}

} // namespace

void listen(Server& server, const QString& host, int port, const Limits& limits)
{
    const sigset_t stops = blockStopSignals();
    // A crowd that connects at once would otherwise see most of its attempts dropped, and retried only a second later.
    const auto [listening, bound] = bindPort(host, port, SOMAXCONN);
    HttpLoop loop(listening, fitted(limits), [&server](const Request& request) { return answer(server, request); });
    std::cout << "Listening on " << host.toStdString() << ':' << bound << std::endl;

    const std::jthread stopper([&] {
        int received = 0;
        sigwait(&stops, &received);
        loop.stop();
    });
    loop.run();
    ::close(listening);
}

} // namespace brivio::server
