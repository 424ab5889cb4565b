/*
 * Measures how a real server process answers many clients at once. play starts the server, then
 * gives each player a thread that runs attend: it signs its device up, reports itself seated and
 * waits at a second latch. Once all are seated, play sets the common end time and opens that
 * latch, so signing up is not part of the load. Each thread writes only to its own Tally, and
 * gather merges these after the threads have been joined.
 */
#include "Crowd.h"

#include "game/model/RecordTypes.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Record.h"
#include "platform/runtime/Guard.h"
#include "server/Records.h"
#include "server/support/Caller.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cmath>
#include <latch>
#include <random>
#include <thread>

namespace bench {

namespace {

using namespace brivio;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::chrono::milliseconds longestPause{200};
constexpr std::chrono::milliseconds signInInterval{500};
/// Bounds each player's loop however fast the server answers.
constexpr int mostCallsPerPlayer = 2000;
// The same account is signed up with this in attend and signed in with it in signInUntil, so the
// two must agree.
constexpr auto signInPassword = "pomelo-pips";

/// The server program on a database of its own, on a free port of the loopback, or on BRIVIO_BENCH_LISTEN's address
/// for a load from outside beside the crowd's.
class ServerProgram {
public:
    ServerProgram()
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Port 0 lets the system pick a free one, so the real port has to be read back from the
        // server's first line of output.
        process_.start(QCoreApplication::applicationDirPath() + "/brivio-server",
                       {"--db", folder_.filePath("brivio.db"), "--listen",
                        qEnvironmentVariable("BRIVIO_BENCH_LISTEN", "127.0.0.1:0")});
        if (!process_.waitForReadyRead(60'000))
            throw runtime::Error("The server did not start.");
        // The port is what follows the last colon: a line that ends in ":50123" gives 50123.
        port_ = process_.readLine().trimmed().split(':').back().toInt();
    }

    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    ~ServerProgram()
    {
        // Asks first and kills only if the process outlasts the default wait. The database's
        // folder is still there meanwhile, as members are destroyed after this body.
        process_.terminate();
        if (!process_.waitForFinished())
            process_.kill();
    }

    [[nodiscard]] int port() const { return port_; }

private:
    // Declared before process_ and so destroyed after it: the folder goes once the server no
    // longer uses it.
    QTemporaryDir folder_;
    QProcess process_;
    int port_ = 0;
};

/// The players come from so many households, 127.0.2.1 and on, as the server bounds what one address holds.
constexpr unsigned households = 32;

/// One device: its own kept-alive connection, and its session.
class Device {
public:
    Device(int port, int index)
        : http_("127.0.0.1", port)
    {
        // Binds the socket to its household's address before it connects; port 0 leaves the port
        // to the system. Indices 0 to 31 get households 1 to 32, and index 32 shares household 1
        // again.
        http_.set_socket_options([household = 1 + static_cast<unsigned>(index) % households](int socket) {
            sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
            from.sin_addr.s_addr = htonl((127U << 24) | (2U << 8) | household);
            ::bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof(from));
        });
        http_.set_keep_alive(true);
        // Otherwise small writes could be held back to be joined with later ones, and that delay
        // would count as the server's.
        http_.set_tcp_nodelay(true);
        http_.set_read_timeout(60);
    }

    /// A success, or nothing for an HTTP failure or an error record.
    std::optional<amf::Value> call(const QString& method, amf::Array arguments)
    {
        // Before subscribe has succeeded there is no session, so its own call goes out without
        // one.
        if (!id_.isEmpty())
            arguments.insert(arguments.begin(), {id_, token_});
        const auto answer = http_.Post(("/app/" + method + "/UK").toStdString(), amf::encode(arguments).toStdString(),
                                       "application/x-amf");
        if (!answer || answer->status != 200)
            return std::nullopt;
        amf::Value value = server::test::decodeAnswer({200, {}, QByteArray::fromStdString(answer->body)});
        // An error record can arrive with status 200, so the status alone does not show success.
        if (value.record<BackendError>())
            return std::nullopt;
        return value;
    }

    void subscribe(const QString& username, const amf::Value& password)
    {
        const auto player = call("UserService/subscribe", {username, password, "", true, 40018, nullptr});
        if (!player)
            throw runtime::Error("Could not sign " + username + " up.");
        id_ = player->record<Player>()->id;
        token_ = player->record<Player>()->sessionToken;
    }

private:
    httplib::Client http_;
    QString id_;
    QString token_;
};

struct Method {
    const char* name;
    amf::Array arguments;
};

// Built once, by whichever thread gets here first, and only read after that.
const std::vector<Method>& playersCalls()
{
    static const std::vector<Method> calls{
        {"AppService/getAppUpdateWithPlayer", {nullptr, nullptr}},
        {"HeadsUpService/getUpdates", {nullptr}},
        {"ChallengeService/getChallengeList", {}},
        {"AppService/getGlobalRankings", {}},
        {"HeadsUpService/createQuickGame", {"history"}},
    };
    return calls;
}

/// What one thread measured.
struct Tally {
    std::vector<double> times;
    int errors = 0;

    void time(Device& device, const Method& method)
    {
        const auto start = Clock::now();
        const bool isAnswered = device.call(method.name, method.arguments).has_value();
        // Failed calls are timed too, so they count in the percentiles as well as in the errors.
        // The sweep below comes after the clock is read and is not timed.
        times.push_back(Milliseconds(Clock::now() - start).count());
        errors += isAnswered ? 0 : 1;
        amf::sweep();
    }
};

void playUntil(Device& device, Clock::time_point end, int seed, Tally& tally)
{
    // The seed is the player's index: players pause differently from each other, but alike in
    // every run.
    std::mt19937 dice(seed);
    std::uniform_int_distribution<int> pause(0, static_cast<int>(longestPause.count()));
    for (int count = 0; Clock::now() < end && count < mostCallsPerPlayer; ++count) {
        // With five calls in the list, counts 0 to 4 go through it once and count 5 starts again
        // at the first.
        tally.time(device, playersCalls()[count % playersCalls().size()]);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(dice)));
    }
}

void signInUntil(Device& device, Clock::time_point end, Tally& tally)
{
    // The schedule does not shift with slow answers: if a sign-in due at 0 ms takes 800 ms, the
    // one due at 500 ms starts at once at 800 ms.
    for (auto next = Clock::now(); next < end; next += signInInterval) {
        std::this_thread::sleep_until(next);
        tally.time(device, {"UserService/login", {"Regular", signInPassword}});
    }
}

/// A player's device and loop, on a thread of its own, as records stay on the thread that made them.
void attend(int port, int index, bool isRegular, std::latch& seated, std::latch& go, const Clock::time_point& end,
            Tally& tally)
{
    Device device(port, index);
    try {
        device.subscribe(isRegular ? QString("Regular") : "crowd" + QString::number(index),
                         isRegular ? amf::Value(signInPassword) : amf::Value());
    } catch (const std::exception&) {
        ++tally.errors;
        // A player that failed must still count down, or play would wait for the seats forever.
        seated.count_down();
        return;
    }
    seated.count_down();
    // The end time may be read only after this wait, as play writes it just before opening the
    // latch.
    go.wait();
    if (isRegular)
        signInUntil(device, end, tally);
    else
        playUntil(device, end, index, tally);
}

CrowdResult gather(std::vector<Tally>& tallies)
{
    CrowdResult result;
    for (std::size_t index = 0; index < tallies.size(); ++index) {
        // The last tally belongs to the player who signs in: with 300 players, tallies 0 to 299
        // are calls and 300 is sign-ins.
        auto& into = index + 1 == tallies.size() ? result.signIns : result.calls;
        std::ranges::move(tallies[index].times, back_inserter(into));
        result.errors += tallies[index].errors;
    }
    // percentile picks by position, so the times have to be in ascending order.
    std::ranges::sort(result.calls);
    std::ranges::sort(result.signIns);
    return result;
}

} // namespace

double CrowdResult::percentile(double share) const
{
    if (calls.empty())
        return 0;
    // Nearest rank: for a share of 0.5 of 5 calls, 2.5 rounds up to 3, which is index 2, the
    // middle one. The min below keeps a share above 1 on the slowest call.
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(calls.size()))) - 1;
    return calls[std::min(index, calls.size() - 1)];
}

CrowdResult play(const Crowd& crowd)
{
    registerRecordTypes();
    const ServerProgram server;
    // Sized once before any thread starts, as the threads hold references to the elements.
    std::vector<Tally> tallies(crowd.players + 1);
    std::latch seated(crowd.players + 1);
    std::latch go(1);
    Clock::time_point end;
    {
        // The jthreads join at the end of this block, so gather reads tallies that no thread
        // writes any more, and the server outlives its clients.
        std::vector<std::jthread> threads;
        for (int index = 0; index <= crowd.players; ++index) {
            threads.emplace_back(attend, server.port(), index, index == crowd.players, std::ref(seated), std::ref(go),
                                 std::cref(end), std::ref(tallies[index]));
        }
        seated.wait();
        end = Clock::now() + crowd.duration;
        go.count_down();
    }
    return gather(tallies);
}

} // namespace bench
