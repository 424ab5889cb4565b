#pragma once

#include "server/program/Listener.h"
#include "server/program/RequestHead.h"
#include "server/program/Workers.h"
#include "server/wire/Message.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace brivio::server {

/// Waits on every connection at once, on one thread, and hands each request that has arrived whole to the workers.
/// A connection costs a socket and its buffers, and no thread, whatever its client does: one whose request takes
/// longer than the deadline to arrive, or whose answer takes as long to leave, is closed.
class HttpLoop {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Takes a listening socket.
    HttpLoop(int listening, const Limits& limits, Handler handler);
    HttpLoop(const HttpLoop&) = delete;
    HttpLoop& operator=(const HttpLoop&) = delete;
    ~HttpLoop();

    /// Serves until stop() is called, from any thread.
    void run();
    void stop();

private:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        enum class Phase {
            /// Between two requests of a kept connection.
            Idle,
            /// A request has begun, or the connection has just opened.
            Reading,
            /// A worker answers.
            Working,
            /// The answer waits for its time to leave.
            Holding,
            Writing,
        };

        int socket = -1;
        std::string address;
        Phase phase = Phase::Reading;
        Clock::time_point deadline;
        std::string received;
        std::string sending;
        std::size_t sent = 0;
        bool closesAfterAnswer = false;
        bool hasSentContinue = false;
    };

    void accept();
    void admit(int socket, std::string address);
    void receive(std::uint64_t id, Connection& connection);
    void takeRequest(std::uint64_t id, Connection& connection);
    void call(std::uint64_t id, Connection& connection, const RequestHead& head);
    void refuse(std::uint64_t id, Connection& connection, int status);
    [[nodiscard]] Response answerOrFail(const Request& request) const;
    void answer(std::uint64_t id, Connection& connection, std::string bytes);
    void hold(Connection& connection, std::string bytes, std::chrono::milliseconds answerAfter);
    void send(std::uint64_t id, Connection& connection);
    void takeAnswers();
    void closeExpired();
    void close(std::uint64_t id);
    void watch(std::uint64_t id, const Connection& connection, std::uint32_t events);

    const Limits limits_;
    const Handler handler_;
    const int listening_;
    int epoll_ = -1;
    /// Wakes the loop for a finished answer or a stop.
    int wake_ = -1;
    /// Kept so that a connection can still be accepted and closed when the process has no descriptor left.
    int spare_ = -1;
    std::atomic<bool> isStopping_ = false;
    std::uint64_t lastId_ = 1;
    std::unordered_map<std::uint64_t, Connection> connections_;
    std::unordered_map<std::string, int> perAddress_;
    std::mutex answersMutex_;
    struct Answer {
        std::uint64_t id;
        std::string bytes;
        std::chrono::milliseconds answerAfter;
    };

    std::vector<Answer> answers_;
    /// Stopped first, since its tasks reach the members above.
    std::unique_ptr<Workers> workers_;
};

} // namespace brivio::server
