#include "server/program/Listener.h"

#include "game/backend/RemoteCall.h"
#include "platform/amf/Record.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Text.h"
#include "server/Server.h"
#include "server/program/ConnectionThreads.h"

#include <csignal>
#include <iostream>

namespace brivio::server {

namespace {

constexpr std::chrono::seconds idleTimeout{1};

/// Above any request that is answered, so that a single client cannot keep a connection for ever.
constexpr std::size_t requestsPerConnection = 100'000;

/// Runs on the connection's own thread, beside the other connections' requests.
void answer(Server& server, const httplib::Request& request, httplib::Response& response)
{
    const std::string scheme = request.get_header_value("X-Forwarded-Proto") == "https" ? "https://" : "http://";
    const Response answer = server.handle({
        .method = QByteArray::fromStdString(request.method),
        .path = QString::fromStdString(request.path),
        .query = QString::fromStdString(request.target).section('?', 1),
        .body = QByteArray::fromStdString(request.body),
        .origin = QString::fromStdString(scheme + request.get_header_value("Host")),
        .reportId = QString::fromStdString(request.get_header_value(REPORT_ID_HEADER)),
    });
    // The request's records were made on this thread, which alone can free them.
    amf::sweep();
    response.status = answer.status;
    response.set_content(answer.body.toStdString(), answer.contentType.constData());
}

/// Returns the listening socket, once bound.
std::shared_ptr<socket_t> configure(httplib::Server& http, Server& server, const Limits& limits)
{
    const auto handler = [&server](const auto& request, auto& response) { answer(server, request, response); };
    http.Get(".*", handler).Post(".*", handler).Delete(".*", handler);
    http.new_task_queue = [connections = limits.connections] { return new ConnectionThreads(connections); };
    http.set_payload_max_length(limits.largestBody);
    http.set_read_timeout(limits.readTimeout);
    // An idle connection's thread waits this long for the next request, and a stop waits for it.
    http.set_keep_alive_timeout(idleTimeout.count());
    http.set_keep_alive_max_count(requestsPerConnection);
    http.set_tcp_nodelay(true);
    auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    // The library's own options would let a second server share the port unnoticed.
    http.set_socket_options([listening](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        *listening = socket;
    });
    return listening;
}

int bindPort(httplib::Server& http, const QString& host, int port)
{
    errno = 0;
    const int bound = port == 0 ? http.bind_to_any_port(host.toStdString())
                                : (http.bind_to_port(host.toStdString(), port) ? port : -1);
    if (bound < 0) {
        const char* reason = errno == EADDRINUSE ? "the port is in use" : "the address is not available";
        throw runtime::Error(runtime::format("Cannot listen on {0}:{1}: {2}.", host, port, reason));
    }
    return bound;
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
    httplib::Server http;
    const auto listening = configure(http, server, limits);
    const int bound = bindPort(http, host, port);
    // The library's backlog is a handful of connections: a crowd that connects at once would see most of its
    // attempts dropped, and retried only a second later.
    ::listen(*listening, limits.connections);

    std::atomic<bool> hasEnded = false;
    const std::jthread accepter([&] {
        http.listen_after_bind();
        hasEnded = true;
        kill(getpid(), SIGTERM);
    });
    // A stop is lost on a server that is not running yet.
    while (!http.is_running() && !hasEnded)
        std::this_thread::yield();
    std::cout << "Listening on " << host.toStdString() << ':' << bound << std::endl;

    int received = 0;
    sigwait(&stops, &received);
    if (hasEnded)
        throw runtime::Error("The server can no longer accept connections.");
    http.stop();
}

} // namespace brivio::server
