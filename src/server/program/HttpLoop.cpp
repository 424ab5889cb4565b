#include "server/program/HttpLoop.h"

#include "platform/runtime/Guard.h"
#include "server/wire/ClientAddress.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>

namespace brivio::server {

namespace {

constexpr std::uint64_t listeningId = 0;
constexpr std::uint64_t wakeId = 1;
/// How long a kept connection may wait for its next request. It holds nothing but its socket meanwhile.
constexpr std::chrono::seconds idleTimeout{15};
/// How often the deadlines are looked at: a connection may outlive its deadline by so much.
constexpr std::chrono::milliseconds deadlineTick{100};
/// How long the loop leaves new connections waiting when it has no descriptor for them: meanwhile expired
/// connections close and give theirs back.
constexpr std::chrono::milliseconds acceptPause{100};
constexpr int eventsAtOnce = 256;
constexpr std::size_t readSize = 16 << 10;
/// How long a connection that is being closed goes on taking what its client sends.
constexpr std::chrono::seconds closingTime{2};
/// What a connection keeps of what has come and is not yet read: a head that has not ended, and a byte more, which
/// tells that it is too long. A body passes through on its way to its own buffer. The room is taken whole at the first
/// byte: grown as bytes come, it would leave the smaller rooms behind it free but too small for the next.
constexpr std::size_t mostReceived = RequestReader::longestHead + 1;
/// Calls whose password work waits, in each turn: past them, a call that needs a hash is refused without waiting,
/// rather than kept for seconds.
constexpr std::size_t mostWaitingForHashes = 64;

/// So many threads hash at a time, whatever the number of players signing in.
int hashThreads()
{
    return std::max(2, static_cast<int>(std::thread::hardware_concurrency() / 4));
}

const char* reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Unknown";
    }
}

std::string serialize(const Response& response, bool keepsAlive, bool withBody)
{
    std::string bytes = "HTTP/1.1 " + std::to_string(response.status) + ' ' + reason(response.status) + "\r\n";
    bytes += "Content-Type: " + response.contentType.toStdString() + "\r\n";
    bytes += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    if (!response.allow.isEmpty())
        bytes += "Allow: " + response.allow.toStdString() + "\r\n";
    bytes += keepsAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    if (withBody)
        bytes.append(response.body.constData(), static_cast<std::size_t>(response.body.size()));
    return bytes;
}

/// Empty lines before a request are allowed, and left by some clients after a body. Returns false while what is left
/// may still be one, a CR whose LF has not come.
bool skipEmptyLines(std::string& received)
{
    std::size_t start = 0;
    while (received.compare(start, 2, "\r\n") == 0)
        start += 2;
    received.erase(0, start);
    return received != "\r";
}

} // namespace

HttpLoop::HttpLoop(int listening, const Limits& limits, Handler handler)
    : limits_(limits)
    , handler_(std::move(handler))
    , listening_(listening)
    , epoll_(epoll_create1(EPOLL_CLOEXEC))
    , wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    , addresses_(limits.heldBytesPerAddress, limits.heldBytes, limits.trustedProxies)
    , workers_(std::make_unique<Workers>(limits.workers))
    , hashers_(std::make_unique<Hashers>(hashThreads(), mostWaitingForHashes))
{
    if (epoll_ < 0 || wake_ < 0)
        throw runtime::Error("The server cannot wait for connections.");
    fcntl(listening_, F_SETFL, fcntl(listening_, F_GETFL) | O_NONBLOCK);
    epoll_event listen{.events = EPOLLIN, .data = {.u64 = listeningId}};
    epoll_event wake{.events = EPOLLIN, .data = {.u64 = wakeId}};
    epoll_ctl(epoll_, EPOLL_CTL_ADD, listening_, &listen);
    epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &wake);
}

HttpLoop::~HttpLoop()
{
    // A call that is still being answered wakes the loop when it ends, through a descriptor that must still be open.
    hashers_.reset();
    workers_.reset();
    for (auto& [id, connection] : connections_) {
        if (connection.socket >= 0)
            ::close(connection.socket);
    }
    ::close(epoll_);
    ::close(wake_);
}

void HttpLoop::run()
{
    std::array<epoll_event, eventsAtOnce> events{};
    auto nextTick = Clock::now() + deadlineTick;
    while (!isStopping_) {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextTick - Clock::now()).count();
        const int count = epoll_wait(epoll_, events.data(), eventsAtOnce, static_cast<int>(std::max<long>(wait, 0)));
        for (int index = 0; index < count; ++index) {
            const std::uint64_t id = events[index].data.u64;
            if (id == listeningId) {
                accept();
            } else if (id == wakeId) {
                std::uint64_t ignored = 0;
                [[maybe_unused]] const auto read = ::read(wake_, &ignored, sizeof(ignored));
                takeAnswers();
            } else if (const auto found = connections_.find(id); found != connections_.end()) {
                Connection& connection = found->second;
                const bool hasFailed = (events[index].events & (EPOLLHUP | EPOLLERR)) != 0;
                if (connection.phase == Connection::Phase::Writing)
                    send(id, connection);
                else if (connection.phase == Connection::Phase::Closing)
                    drain(id, connection);
                else if (connection.phase == Connection::Phase::Idle || connection.phase == Connection::Phase::Reading)
                    receive(id, connection);
                else if (hasFailed)
                    drop(id, connection);
            }
        }
        if (Clock::now() >= nextTick) {
            tick();
            nextTick = Clock::now() + deadlineTick;
        }
    }
}

void HttpLoop::stop()
{
    isStopping_ = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof(one));
}

void HttpLoop::accept()
{
    // A few at a time, so that a crowd at the door does not keep the loop from the connections inside.
    for (int count = 0; count < eventsAtOnce; ++count) {
        sockaddr_storage peer{};
        socklen_t size = sizeof(peer);
        const int socket = accept4(listening_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket >= 0) {
            admit(socket, peerAddress(peer));
        } else if (errno == EMFILE || errno == ENFILE) {
            return pauseAccepting();
        } else if (errno != EINTR && errno != ECONNABORTED) {
            return;
        }
    }
}

void HttpLoop::pauseAccepting()
{
    epoll_ctl(epoll_, EPOLL_CTL_DEL, listening_, nullptr);
    acceptsAgainAt_ = Clock::now() + acceptPause;
}

void HttpLoop::admit(int socket, std::string address)
{
    const bool isFromTrustedProxy = limits_.trustedProxies.contains(address);
    if ((!isFromTrustedProxy && std::cmp_greater_equal(addresses_.connections(address), limits_.connectionsPerAddress))
        || (std::cmp_greater_equal(connections_.size(), limits_.connections) && !makeRoom(address))) {
        ::close(socket);
        return;
    }
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    const std::uint64_t id = ++lastId_;
    addresses_.add(address, id);
    Connection& connection = connections_[id];
    connection.socket = socket;
    connection.address = std::move(address);
    connection.isFromTrustedProxy = isFromTrustedProxy;
    // A new connection's first request is due within the deadline, as if it had begun at once.
    connection.deadline = Clock::now() + limits_.requestDeadline;
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.u64 = id}};
    epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event);
}

bool HttpLoop::makeRoom(const std::string& address)
{
    const Addresses::Ids* crowd = addresses_.crowding(address, static_cast<std::size_t>(limits_.connections));
    if (!crowd)
        return false;
    const auto silent =
        std::ranges::find_if(*crowd, [this](std::uint64_t id) { return connections_.at(id).isSilent(); });
    if (silent == crowd->end())
        return false;
    close(*silent);
    return true;
}

void HttpLoop::receive(std::uint64_t id, Connection& connection)
{
    std::array<char, readSize> buffer{};
    // Once a request has come whole, the next waits in the socket until it is answered.
    while (connection.phase == Connection::Phase::Idle || connection.phase == Connection::Phase::Reading) {
        // What is read is taken up before the next read, but for a head that has not ended, which is kept whole.
        const std::size_t room = mostReceived - std::min(connection.received.size(), mostReceived - 1);
        const ssize_t count = ::recv(connection.socket, buffer.data(), std::min(room, buffer.size()), 0);
        if (count > 0) {
            if (connection.phase == Connection::Phase::Idle) {
                connection.phase = Connection::Phase::Reading;
                connection.deadline = Clock::now() + limits_.requestDeadline;
            }
            connection.received.reserve(mostReceived);
            connection.received.append(buffer.data(), static_cast<std::size_t>(count));
            if (!takeRequest(id, connection))
                return;
            // Between reads, a connection keeps no room for what has not come.
            if (connection.received.empty())
                std::string().swap(connection.received);
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        } else if (count == 0 || errno != EINTR) {
            // The client has gone, or will send nothing more: what it sent whole before has been answered or is
            // being answered, and the rest can never be whole.
            return close(id);
        }
    }
}

bool HttpLoop::takeRequest(std::uint64_t id, Connection& connection)
{
    while (true) {
        if (!connection.reader) {
            if (!skipEmptyLines(connection.received) || connection.received.empty())
                return true;
            connection.reader = std::make_unique<RequestReader>(limits_.largestBody, connection.isFromTrustedProxy);
        }
        RequestReader& reader = *connection.reader;
        const RequestReader::Step step = reader.read(connection.received);
        if (step == RequestReader::Step::HeadArrived)
            connection.client = reader.forwardedFor().empty() ? connection.address : reader.forwardedFor();
        if (step != RequestReader::Step::Refused && !holdsWhatIsKept(connection))
            return refuse(id, connection, 503);
        switch (step) {
        case RequestReader::Step::Reading: return true;
        case RequestReader::Step::Refused: return refuse(id, connection, reader.status());
        case RequestReader::Step::HeadArrived:
            if (reader.expectsContinue() && connection.received.empty()) {
                constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
                [[maybe_unused]] const auto sent = ::send(connection.socket, goOn.data(), goOn.size(), MSG_NOSIGNAL);
            }
            continue;
        case RequestReader::Step::Arrived: call(id, connection); return true;
        }
    }
}

bool HttpLoop::holdsWhatIsKept(Connection& connection)
{
    const std::size_t kept = connection.reader->held();
    if (kept <= connection.held)
        return true;
    if (!addresses_.hold(connection.client, kept - connection.held))
        return false;
    connection.held = kept;
    return true;
}

void HttpLoop::call(std::uint64_t id, Connection& connection)
{
    const std::unique_ptr<RequestReader> reader = std::move(connection.reader);
    connection.closesAfterAnswer = connection.closesAfterAnswer || !reader->keepsAlive();
    const bool withBody = !reader->isHead();
    Request request = reader->take(connection.client);
    request.memory = std::make_shared<CallMemory>(CallMemory::Hashing::Later);
    connection.phase = Connection::Phase::Working;
    watch(id, connection, 0);
    workers_->add([this, job = Job{id, std::move(request), !connection.closesAfterAnswer, withBody}] { serve(job); });
}

void HttpLoop::serve(Job job)
{
    const Response response = answerOrFail(job.request);
    std::string bytes = serialize(response, job.keepsAlive, job.withBody);
    {
        const std::scoped_lock lock(answersMutex_);
        answers_.push_back({job.id, std::move(bytes), response.answerAfter,
                            response.passwordWork ? std::optional(std::move(job)) : std::nullopt});
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof(one));
}

bool HttpLoop::hashThenServe(Job job)
{
    const CallMemory& memory = *job.request.memory;
    return hashers_->add(memory.turn(), memory.queue(), [this, job = std::move(job)] {
        job.request.memory->work();
        workers_->add([this, job] { serve(job); });
    });
}

Response HttpLoop::answerOrFail(const Request& request) const
{
    try {
        return handler_(request);
    } catch (const std::exception&) {
        return {.status = 500, .body = "The server could not answer.\n"};
    }
}

bool HttpLoop::refuse(std::uint64_t id, Connection& connection, int status)
{
    connection.closesAfterAnswer = true;
    connection.received.clear();
    connection.reader.reset();
    release(connection);
    answer(id, connection, serialize({.status = status, .body = QByteArray(reason(status)) + ".\n"}, false, true));
    return connections_.contains(id);
}

void HttpLoop::takeAnswers()
{
    std::vector<Answer> answers;
    {
        const std::scoped_lock lock(answersMutex_);
        answers.swap(answers_);
    }
    for (auto& [id, bytes, answerAfter, waitsForHashes] : answers) {
        const auto found = connections_.find(id);
        if (found == connections_.end())
            continue;
        Connection& connection = found->second;
        // The request keeps its bytes while it waits.
        if (waitsForHashes && connection.socket >= 0 && hashThenServe(std::move(*waitsForHashes)))
            continue;
        release(connection);
        if (connection.socket < 0)
            close(id);
        else if (answerAfter > std::chrono::milliseconds(0))
            hold(connection, std::move(bytes), answerAfter);
        else
            answer(id, connection, std::move(bytes));
    }
}

void HttpLoop::hold(Connection& connection, std::string bytes, std::chrono::milliseconds answerAfter)
{
    connection.phase = Connection::Phase::Holding;
    connection.sending = std::move(bytes);
    connection.deadline = Clock::now() + answerAfter;
}

void HttpLoop::answer(std::uint64_t id, Connection& connection, std::string bytes)
{
    connection.phase = Connection::Phase::Writing;
    connection.sending = std::move(bytes);
    connection.sent = 0;
    connection.deadline = Clock::now() + limits_.requestDeadline;
    send(id, connection);
}

void HttpLoop::send(std::uint64_t id, Connection& connection)
{
    while (connection.sent < connection.sending.size()) {
        const ssize_t count = ::send(connection.socket, connection.sending.data() + connection.sent,
                                     connection.sending.size() - connection.sent, MSG_NOSIGNAL);
        if (count > 0) {
            connection.sent += static_cast<std::size_t>(count);
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return watch(id, connection, EPOLLOUT);
        } else if (count < 0 && errno != EINTR) {
            return close(id);
        }
    }
    if (connection.closesAfterAnswer)
        return closeAfterAnswer(id, connection);
    std::string().swap(connection.sending);
    connection.phase = Connection::Phase::Idle;
    connection.deadline = Clock::now() + idleTimeout;
    watch(id, connection, EPOLLIN | EPOLLRDHUP);
    // A client may send its next request before the answer to the last one.
    if (!connection.received.empty()) {
        connection.phase = Connection::Phase::Reading;
        connection.deadline = Clock::now() + limits_.requestDeadline;
        if (takeRequest(id, connection) && connection.received.empty())
            std::string().swap(connection.received);
    }
}

// A client may still be sending the request that was refused, or the next. Closed with bytes unread, its socket would
// be reset, and the answer thrown away before the client has read it: so the server stops writing, and reads and drops
// what still comes until the client closes too, or for a moment at most.
void HttpLoop::closeAfterAnswer(std::uint64_t id, Connection& connection)
{
    ::shutdown(connection.socket, SHUT_WR);
    connection.phase = Connection::Phase::Closing;
    connection.deadline = Clock::now() + closingTime;
    std::string().swap(connection.sending);
    std::string().swap(connection.received);
    connection.reader.reset();
    watch(id, connection, EPOLLIN | EPOLLRDHUP);
    drain(id, connection);
}

void HttpLoop::drain(std::uint64_t id, Connection& connection)
{
    // A few reads at a time, so that a client that keeps sending does not keep the loop from the others.
    std::array<char, readSize> dropped{};
    for (int reads = 0; reads < 4; ++reads) {
        const ssize_t count = ::recv(connection.socket, dropped.data(), dropped.size(), 0);
        if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            return close(id);
        if (count < 0 && errno != EINTR)
            return;
    }
}

void HttpLoop::tick()
{
    if (acceptsAgainAt_ && Clock::now() >= *acceptsAgainAt_) {
        acceptsAgainAt_.reset();
        epoll_event listen{.events = EPOLLIN, .data = {.u64 = listeningId}};
        epoll_ctl(epoll_, EPOLL_CTL_ADD, listening_, &listen);
    }
    closeExpired();
}

void HttpLoop::closeExpired()
{
    const auto now = Clock::now();
    std::vector<std::uint64_t> expired;
    std::vector<std::uint64_t> due;
    for (const auto& [id, connection] : connections_) {
        if (connection.phase == Connection::Phase::Holding && connection.deadline <= now)
            due.push_back(id);
        else if (connection.phase != Connection::Phase::Working && connection.deadline <= now)
            expired.push_back(id);
    }
    for (const std::uint64_t id : due) {
        Connection& connection = connections_.at(id);
        answer(id, connection, std::move(connection.sending));
    }
    for (const std::uint64_t id : expired)
        close(id);
}

void HttpLoop::drop(std::uint64_t id, Connection& connection)
{
    if (connection.phase != Connection::Phase::Working)
        return close(id);
    ::close(connection.socket);
    connection.socket = -1;
}

void HttpLoop::close(std::uint64_t id)
{
    const auto found = connections_.find(id);
    Connection& connection = found->second;
    release(connection);
    if (connection.socket >= 0)
        ::close(connection.socket);
    addresses_.remove(connection.address, id);
    connections_.erase(found);
}

void HttpLoop::release(Connection& connection)
{
    addresses_.release(connection.client, std::exchange(connection.held, 0));
}

void HttpLoop::watch(std::uint64_t id, const Connection& connection, std::uint32_t events)
{
    epoll_event event{.events = events, .data = {.u64 = id}};
    epoll_ctl(epoll_, EPOLL_CTL_MOD, connection.socket, &event);
}

} // namespace brivio::server
