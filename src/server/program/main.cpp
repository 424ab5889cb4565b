/*
 * Turns the command line into either a running server or one operator command. Memory settings,
 * the descriptor limit and the file mask come before the options are read, so they hold for
 * whatever a Server does later. Without a positional word, the limits are checked, then a Server
 * is made and handed to listen; with one, a Server made from the same options carries out the
 * command and is destroyed. A bad value is thrown as an error, which main prints before it returns
 * failure.
 */
#include "platform/runtime/Guard.h"
#include "platform/runtime/LogTargets.h"
#include "platform/runtime/Storage.h"
#include "server/Server.h"
#include "server/program/Listener.h"
#include "server/wire/ClientAddress.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <iostream>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <thread>

namespace {

using namespace brivio::server;

// Shown in the help as laid out here, line breaks included. The words are matched by hand in
// operate, so a change to a command belongs in both places.
constexpr auto description = R"(The Brivio game server. Without a command it serves the game until it is stopped.

Commands, which also reach a server that is running on the same database:
  premium USERNAME on|off    Gives or takes premium status.
  maintenance on MESSAGE     Turns players away with a message.
  maintenance off            Lets them back in.)";

void parse(QCommandLineParser& parser)
{
    const QDir dataFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    parser.setApplicationDescription(description);
    parser.addOptions({
        {"listen", "The address to serve (default: 127.0.0.1:8080).", "HOST:PORT", "127.0.0.1:8080"},
        {"db", "The database (default: brivio-server/brivio.db in your data folder).", "FILE",
         dataFolder.filePath("brivio-server/brivio.db")},
        {"content", "The questions, texts and rules (default: the installed ones).", "FOLDER", installedContent()},
        {"connections", "Open connections at most; more are closed at once (default: 10000).", "COUNT", "10000"},
        {"connections-per-address", "Open connections at most from one address (default: 256).", "COUNT", "256"},
        {"request-deadline", "Closes a connection whose request takes longer to arrive whole (default: 5).", "SECONDS",
         "5"},
        {"trusted-proxy",
         "Believes the client's address that this proxy forwards, and exempts its connections from the cap of one "
         "address; may be given more than once (default: none).",
         "ADDRESS"},
        {"session-days", "Ends a player's session once unused for so many days (default: 90).", "DAYS", "90"},
        {"largest-body", "Refuses requests with a larger body (default: 1048576).", "BYTES", "1048576"},
        {"accept-system-clock",
         "Starts even when the stored dates lie ahead of the system clock, and brings them back to it."},
        {{"h", "help"}, "Shows this help."},
    });
    parser.addPositionalArgument("command", "One of the commands above.", "[command]");
    // Exits the process itself on an unknown option or a missing value, so nothing after it sees a
    // half-read command line.
    parser.process(*QCoreApplication::instance());
    // The help option is declared by hand above rather than with addHelpOption, so process does
    // not act on it. showHelp ends the process, before any folder or database is touched.
    if (parser.isSet("help"))
        parser.showHelp();
}

int positive(const QCommandLineParser& parser, const QString& option);

Options optionsFrom(const QCommandLineParser& parser)
{
    const QFileInfo database(parser.value("db"));
    // The folder must exist before a Server is made with a database in it. With --db
    // /srv/game/a.db this makes /srv/game, and the outbox below becomes /srv/game/outbox.
    if (!runtime::Storage::makeFolder(database.absolutePath()))
        throw runtime::Error("Cannot make the folder " + database.absolutePath());
    const QString offerWallSecret = qEnvironmentVariable("BRIVIO_OFFERWALL_SECRET");
    // Without a secret in the environment, the offer wall gets a fresh token at each start, so the
    // setting is not left empty.
    return {
        .databasePath = database.absoluteFilePath(),
        .contentFolder = parser.value("content"),
        .outboxFolder = database.dir().absoluteFilePath("outbox"),
        .adminSecret = qEnvironmentVariable("BRIVIO_ADMIN_SECRET"),
        .offerWallSecret = offerWallSecret.isEmpty() ? secrets::newToken() : offerWallSecret,
        .seed = QRandomGenerator::system()->generate64(),
        .sessionDays = positive(parser, "session-days"),
        .acceptsSystemClock = parser.isSet("accept-system-clock"),
    };
}

// Accepts 1 to 2147483647. Text that is no number and figures too large for an int both clear
// isNumber, so 3000000000 is refused rather than wrapped.
int positive(const QCommandLineParser& parser, const QString& option)
{
    bool isNumber = false;
    const int value = parser.value(option).toInt(&isNumber);
    if (!isNumber || value <= 0)
        throw runtime::Error("--" + option + " needs a whole number above 0, not \"" + parser.value(option) + "\".");
    return value;
}

std::set<std::string> trustedProxies(const QCommandLineParser& parser)
{
    std::set<std::string> proxies;
    for (const QString& written : parser.values("trusted-proxy")) {
        // What is kept is the form that canonicalAddress returns, not the text as typed, so two
        // spellings with the same canonical form take one entry.
        const std::string address = canonicalAddress(written.toStdString());
        if (address.empty())
            throw runtime::Error("--trusted-proxy needs an IP address, not \"" + written + "\".");
        proxies.insert(address);
    }
    return proxies;
}

Limits limitsFrom(const QCommandLineParser& parser)
{
    // The two limits on held bytes are left at their own defaults here and raised below.
    // hardware_concurrency may return 0 when it cannot tell, hence the floor: 2 cores give 16
    // workers, 8 cores give 32.
    Limits limits{
        .connections = positive(parser, "connections"),
        .connectionsPerAddress = positive(parser, "connections-per-address"),
        .requestDeadline = std::chrono::seconds(positive(parser, "request-deadline")),
        .largestBody = static_cast<std::size_t>(positive(parser, "largest-body")),
        .workers = static_cast<int>(std::max(16U, 4 * std::thread::hardware_concurrency())),
        .trustedProxies = trustedProxies(parser),
    };
    // An address may always send a few of the largest requests at once.
    limits.heldBytesPerAddress = std::max(limits.heldBytesPerAddress, 4 * limits.largestBody);
    // Comes after the line above because it builds on the raised figure. With a largest body of
    // 1048576 bytes, one address may hold at least 4 MiB and all together at least 32 MiB.
    limits.heldBytes = std::max(limits.heldBytes, 8 * limits.heldBytesPerAddress);
    return limits;
}

void serve(const QCommandLineParser& parser)
{
    const QString address = parser.value("listen");
    // Splits at the last colon, since an IPv6 address has colons of its own: [::1]:8080 gives the
    // host ::1 and the port 8080. Text without a colon leaves the host empty and is refused below.
    const QString host = address.section(':', 0, -2).remove('[').remove(']');
    bool isPort = false;
    // toUShort also does the range check: 65536 fails like a word would.
    const int port = address.section(':', -1).toUShort(&isPort);
    if (host.isEmpty() || !isPort)
        throw runtime::Error("--listen needs HOST:PORT, not \"" + address + "\".");

    // Read before the server is made, so a wrong limit ends the start before the database folder
    // is created.
    const Limits limits = limitsFrom(parser);
    Server server(optionsFrom(parser));
    listen(server, host, port, limits);
}

// Each branch makes a Server for one statement, with the same database options as serving. The
// message may be typed without quotes: maintenance on Back at ten passes "Back at ten". With no
// message, or with extra words after off, the last branch refuses the command.
void operate(const QCommandLineParser& parser, const QStringList& words)
{
    if (words.size() == 3 && words[0] == "premium" && (words[2] == "on" || words[2] == "off"))
        Server(optionsFrom(parser)).setPremium(words[1], words[2] == "on");
    else if (words.size() > 2 && words[0] == "maintenance" && words[1] == "on")
        Server(optionsFrom(parser)).setMaintenance(words.mid(2).join(' '));
    else if (words == QStringList{"maintenance", "off"})
        Server(optionsFrom(parser)).setMaintenance(std::nullopt);
    else
        throw runtime::Error("Unknown command \"" + words.join(' ') + "\". Try --help.");
}

} // namespace

/// Requests allocate and free large buffers all the time, and a password's hash maps 64 MiB and unmaps it again.
/// Handing memory back to the system and asking for it again changes the process's map, under a lock that every
/// thread's page faults wait for, and each hash holds it too: on busy cores one sign-in would then stall every request.
/// So freed memory is kept for the next, and a thread's heap grows by large steps rather than a few pages at a time,
/// each of which waited behind the hashes (beside a flood of sign-ups, calls took up to 2 s with small steps).
void keepFreedMemory()
{
    // mallopt takes an int, so a figure must stay below 2 GiB. Setting these values also stops
    // glibc from adjusting its mmap threshold by itself.
    constexpr int kept = 512 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, kept);
    mallopt(M_TOP_PAD, 16 << 20);
}

/// Each connection is a descriptor, and the usual soft limit of 1024 would cap them far below the option's figure.
void allowAllDescriptors()
{
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0) {
        // A process may raise its soft limit up to the hard one without privileges. If either call
        // fails, the start goes on with the limit as it was.
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }
}

int main(int argc, char** argv)
{
    keepFreedMemory();
    allowAllDescriptors();
    // Must exist before parse, which hands the application's instance to the parser.
    const QCoreApplication application(argc, argv);
    // Set before the database folder and files are made, so that group and others get no access to
    // new ones: a file asked for with 0666 is created with 0600. Existing files keep their modes.
    umask(S_IRWXG | S_IRWXO);
    runtime::Logger::addTarget(std::make_shared<runtime::ConsoleLogTarget>(), runtime::LogLevel::Warn);
    try {
        QCommandLineParser parser;
        parse(parser);
        if (parser.positionalArguments().isEmpty())
            serve(parser);
        else
            operate(parser, parser.positionalArguments());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Catching here also unwinds the stack, so a Server made in the try block is destroyed
        // before the process ends.
        std::cerr << "brivio-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
