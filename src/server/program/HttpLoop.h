#pragma once

#include "server/program/Addresses.h"
#include "server/program/Listener.h"
#include "server/program/RequestReader.h"
#include "server/program/Workers.h"
#include "server/rpc/Hashers.h"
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
            /// The last answer has left, and what the client still sends is read and dropped for a moment.
            Closing,
        };

        /// Closed already while a worker answers, when the client has gone.
        int socket = -1;
        /// The peer's address.
        std::string address;
        bool isFromTrustedProxy = false;
        /// Whose request is being read or answered: the peer, or the client that a trusted proxy forwards.
        std::string client;
        Phase phase = Phase::Reading;
        Clock::time_point deadline;
        /// What has come and is not yet read: the start of the request being read, or of the next; at most a head and
        /// a byte, and no room at all once it is empty.
        std::string received;
        /// The request being read, from its first byte.
        std::unique_ptr<RequestReader> reader;
        /// The bytes that its request keeps, head and body as far as it has come, which count against its address and
        /// everyone's until the request is answered.
        std::size_t held = 0;
        std::string sending;
        std::size_t sent = 0;
        bool closesAfterAnswer = false;

        /// Holds nothing but its socket: it waits for a next request, or has not sent a byte yet.
        [[nodiscard]] bool isSilent() const
        {
            return phase == Phase::Idle || phase == Phase::Closing
                || (phase == Phase::Reading && !reader && received.empty());
        }
    };

    void accept();
    void pauseAccepting();
    void admit(int socket, std::string address);
    /// Closes an idle or silent connection of the address that holds the most, for a newcomer below its share.
    bool makeRoom(const std::string& address);
    void receive(std::uint64_t id, Connection& connection);
    /// Returns false once the connection is closed.
    bool takeRequest(std::uint64_t id, Connection& connection);
    /// Counts what the request keeps now against the bounds; false once that would pass either.
    [[nodiscard]] bool holdsWhatIsKept(Connection& connection);
    void call(std::uint64_t id, Connection& connection);
    /// A request that has come whole, and how to answer it.
    struct Job {
        std::uint64_t id;
        Request request;
        bool keepsAlive;
        bool withBody;
    };

    /// Runs on a worker.
    void serve(Job job);
    /// Returns false when the hash threads have too much waiting already.
    bool hashThenServe(Job job);
    bool refuse(std::uint64_t id, Connection& connection, int status);
    [[nodiscard]] Response answerOrFail(const Request& request) const;
    void answer(std::uint64_t id, Connection& connection, std::string bytes);
    void hold(Connection& connection, std::string bytes, std::chrono::milliseconds answerAfter);
    void send(std::uint64_t id, Connection& connection);
    /// Ends a connection whose last answer has left.
    void closeAfterAnswer(std::uint64_t id, Connection& connection);
    void drain(std::uint64_t id, Connection& connection);
    void takeAnswers();
    void tick();
    void closeExpired();
    /// For a client that has gone: a connection whose worker still answers keeps its place until the answer comes.
    void drop(std::uint64_t id, Connection& connection);
    void close(std::uint64_t id);
    void release(Connection& connection);
    void watch(std::uint64_t id, const Connection& connection, std::uint32_t events);

    const Limits limits_;
    const Handler handler_;
    const int listening_;
    int epoll_ = -1;
    /// Wakes the loop for a finished answer or a stop.
    int wake_ = -1;
    std::atomic<bool> isStopping_ = false;
    /// Out of descriptors, the loop leaves the waiting connections alone for a while, and goes on serving the others.
    std::optional<Clock::time_point> acceptsAgainAt_;
    std::uint64_t lastId_ = 1;
    std::unordered_map<std::uint64_t, Connection> connections_;
    Addresses addresses_;
    std::mutex answersMutex_;
    struct Answer {
        std::uint64_t id;
        std::string bytes;
        std::chrono::milliseconds answerAfter;
        /// Set while the call waits for password work; `bytes` then refuse it, should that work have no room.
        std::optional<Job> waitsForHashes;
    };

    std::vector<Answer> answers_;
    /// Stopped first, since its tasks reach the members above.
    std::unique_ptr<Workers> workers_;
    /// Stopped before the workers, to which it hands the calls whose hashes it has made.
    std::unique_ptr<Hashers> hashers_;
};

} // namespace brivio::server
