#include "server/program/Listener.h"

#include "platform/amf/Record.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Text.h"
#include "server/Server.h"

#include <httplib.h>

#include <csignal>
#include <iostream>

namespace brivio::server {

namespace {

// Above the size of any call, so that the server proper can refuse an oversized one with an error record.
constexpr std::size_t largestBody = 4 << 20;
constexpr std::size_t workerCount = 32;

void answer(Server& server, const httplib::Request& request, httplib::Response& response)
{
    // Records belong to one thread at a time.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    const std::string scheme = request.get_header_value("X-Forwarded-Proto") == "https" ? "https://" : "http://";
    const Response answer = server.handle({
        .method = QByteArray::fromStdString(request.method),
        .path = QString::fromStdString(request.path),
        .query = QString::fromStdString(request.target).section('?', 1),
        .body = QByteArray::fromStdString(request.body),
        .origin = QString::fromStdString(scheme + request.get_header_value("Host")),
    });
    amf::sweep();
    response.status = answer.status;
    response.set_content(answer.body.toStdString(), answer.contentType.constData());
}

void configure(httplib::Server& http, Server& server)
{
    const auto handler = [&server](const auto& request, auto& response) { answer(server, request, response); };
    http.Get(".*", handler).Post(".*", handler).Delete(".*", handler);
    http.new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    http.set_payload_max_length(largestBody);
    http.set_tcp_nodelay(true);
    // An idle connection holds a worker, and delays a stop.
    http.set_keep_alive_timeout(1);
    // The library's own options would let a second server share the port unnoticed.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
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

void listen(Server& server, const QString& host, int port)
{
    const sigset_t stops = blockStopSignals();
    httplib::Server http;
    configure(http, server);
    const int bound = bindPort(http, host, port);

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
