/*
 * Tests the server as a separate process: killed in mid-call, commanded by its operator, crowded
 * by clients, restarted on altered or full storage, and given wrong arguments. What is stored
 * passes from one run to the next through the file at options.databasePath, so a test that
 * restarts the server first ends the old process, then calls serve() again. Several tests measure
 * real time, so their limits, sleeps and expected durations depend on each other and must be
 * changed together.
 */
#include "server/wire/Program.h"
#include "server/wire/RawClient.h"

#include <QDir>
#include <QTemporaryDir>

#include <csignal>

#include <sys/mount.h>

namespace brivio::server::test {
namespace {

using testing::HasSubstr;

TEST_F(Program, KilledDuringPlayItKeepsEveryAcknowledgedTurnAndCoin)
{
    serve();
    const std::array players{remotePlayer("Ann"), remotePlayer("Bob")};
    std::atomic<int> finished = 0;
    {
        // Leaving the block asks this thread to stop and joins it, so a game loop that fails
        // before the fifth game does not hang the test. The process id is copied, which keeps this
        // thread away from the QProcess.
        const std::jthread killer([&, pid = running.processId()](const std::stop_token& stop) {
            while (finished < 5 && !stop.stop_requested())
                std::this_thread::sleep_for(3ms);
            kill(static_cast<pid_t>(pid), SIGKILL);
        });
        // The loop has no exit of its own: it ends when a call throws because the server is gone.
        // The players swap places after each game.
        EXPECT_ANY_THROW(while (true) {
            const Caller& first = players[finished % 2];
            const Caller& second = players[1 - finished % 2];
            const auto game = openHeadsUp(first, second);
            first.play(game, 20);
            second.play(game, 10);
            ++finished;
        });
    }
    // The same QProcess is started again, which needs the old process to have ended.
    running.waitForFinished();
    serve();

    // The call that was cut off took effect whole or not at all.
    const auto newest = headsUps(players[0]).at(0);
    // The score counts the games before this one, so a finished newest game adds one: 4 and 3 make
    // 8 if it is finished, 7 if it is open. With 7 games counted by the loop, 8 means that the
    // last play was stored but its answer was lost.
    const int stored = newest->score[0] + newest->score[1] + (newest->isFinished() ? 1 : 0);
    EXPECT_GE(finished, 5);
    EXPECT_THAT(stored - finished, testing::AnyOf(0, 1));
    // Each finished game adds 20 coins to the pair's 200, so 8 games must give 360. A result
    // stored without its coins would break the sum.
    EXPECT_EQ(players[0].player()->coins + players[1].player()->coins, 200 + 20 * stored);
}

TEST_F(Program, OperatorCommandsReachARunningServerWhichStopsCleanly)
{
    serve();
    const Caller ann = remotePlayer("Ann");
    // The command is a second process on the same database path, and the running server must show
    // its effect without a restart.
    runToEnd({"premium", "ann", "on"}, 0);
    EXPECT_TRUE(ann.player()->isPremium);
    runToEnd({"maintenance", "on", "Back soon"}, 0);
    EXPECT_EQ(ann.refusal("UserService/getEmail"), BackendError::SERVER_MAINTENANCE);
    runToEnd({"maintenance", "off"}, 0);
    EXPECT_EQ(ann.refusal("UserService/getEmail"), 0);

    running.terminate();
    ASSERT_TRUE(running.waitForFinished());
    // An unhandled SIGTERM from terminate() would count as a crash, so a normal exit shows that
    // the program handled it.
    EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(running.exitCode(), 0);
}

TEST_F(Program, SlowAndSilentClientsAreClosedAtTheirDeadlineAndHoldNoOneElse)
{
    // The 30 silent clients and the trickling one stay under 40 connections, which leaves room for
    // Ann's calls, each on a new connection.
    serve({"--connections", "40", "--request-deadline", "1", "--largest-body", "1000"});
    const Caller ann = remotePlayer("Ann");
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::unique_ptr<RawClient>> silent;
        for (int index = 0; index < 30; ++index)
            silent.push_back(std::make_unique<RawClient>(port));
        // A header line can always be begun anew: the deadline is the request's, not each read's.
        const RawClient trickling(port);
        trickling.send("POST /app/AppService/getAppUpdate/EN HTTP/1.1\r\nHost: x\r\nX-slow: ");
        bool isOpen = true;
        // The loop could last 3 s, but the 1 s deadline should end it after about ten ticks. A
        // send can still succeed just after the server closes, so the failure may show a tick
        // late.
        for (int tick = 0; tick < 30 && isOpen; ++tick) {
            EXPECT_EQ(ann.refusal("UserService/getEmail"), 0);
            std::this_thread::sleep_for(100ms);
            isOpen = trickling.send("a");
        }
        EXPECT_FALSE(isOpen);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
        for (const auto& client : silent)
            EXPECT_EQ(client->untilClosed(), "");
    }

    // A request sent whole at any pace is answered, and the connection kept for the next.
    const RawClient steady(port);
    for (const char* piece : {"GET /confidentialite HTTP/1.1\r\n", "Host: x\r\n", "\r\n"}) {
        steady.send(piece);
        std::this_thread::sleep_for(50ms);
    }
    // The announced 2000 bytes exceed the limit of 1000, and no body follows, so the refusal must
    // come from the headers alone. Reading until closed then collects the answers to both
    // requests.
    steady.send("POST /app/UserService/getEmail HTTP/1.1\r\nContent-Length: 2000\r\n\r\n");
    const std::string answers = steady.untilClosed();
    EXPECT_THAT(answers, HasSubstr("HTTP/1.1 200 OK"));
    EXPECT_THAT(answers, HasSubstr("HTTP/1.1 413"));

    const RawClient pieces(port);
    pieces.send("POST /app/UserService/getEmail HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    EXPECT_THAT(pieces.untilClosed(), HasSubstr("HTTP/1.1 411"));
}

TEST_F(Program, OneAddressHoldsNoMoreConnectionsThanItsShare)
{
    // The 2 s deadline lies beyond the 1 s allowed below, so a fourth connection closed in time
    // was closed for the share of 3, not for its silence.
    serve({"--connections-per-address", "3", "--request-deadline", "2"});
    std::vector<std::unique_ptr<RawClient>> crowd;
    for (int index = 0; index < 4; ++index)
        crowd.push_back(std::make_unique<RawClient>(port, "127.0.0.2"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(crowd.back()->untilClosed(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // Another address still has its own.
    EXPECT_EQ(remotePlayer("Ann").refusal("UserService/getEmail"), 0);
}

TEST_F(Program, AFloodOfGuessesIsAnsweredSlowlyOnceRefused)
{
    serve();
    const Caller ann = remotePlayer("Ann");
    // Ann's own address is never held for her account: the guesses are at a name that she has not signed in to.
    const auto timed = [&] {
        const auto start = std::chrono::steady_clock::now();
        const int code = ann.refusal("UserService/login", {"Nobody", "wrong"});
        return std::pair(code, std::chrono::steady_clock::now() - start);
    };
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(timed().first, BackendError::WRONG_CREDENTIALS);
    // The refusal costs the server nothing while it waits, and holds the guesser back.
    const auto [code, took] = timed();
    EXPECT_EQ(code, BackendError::REQUEST_NOT_ALLOWED);
    EXPECT_GE(took, 900ms);
}

TEST_F(Program, StoredDatesAheadOfTheClockAreSaidAndADayAheadStopTheStartUntilAccepted)
{
    serve();
    const Caller ann = remotePlayer("Ann");
    running.kill();
    running.waitForFinished();
    const auto real = [] { return std::chrono::floor<Millis>(std::chrono::system_clock::now()); };
    const auto storeAhead = [&](Millis gap) {
        const Date then = real() + gap;
        Database database(options.databasePath);
        database.transact([&] {
            database.run("UPDATE sessions SET used_at = ?", then);
            // A week is 604800000 ms and the epoch fell on a Thursday, so rounding down to whole
            // weeks and adding four days gives a Monday: day 10 becomes 7 + 4 = 11. The result can
            // lie after `then`.
            database.run("UPDATE players SET regen_started_at = ?1, week_start = ?1 - ?1 % 604800000 + 345600000 "
                         "WHERE id = ?2",
                         then, ann.id);
        });
    };
    const auto stored = [&](const char* statement) {
        return Database(options.databasePath).value<Date>(statement, ann.id).value();
    };

    storeAhead(2h);
    serve();
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_THAT(said.toStdString(), HasSubstr("2 hours ahead of the system clock"));
    // The clock runs a hundredth slower until the system's catches up, so 2 hours take 200 hours,
    // which is 8 whole days.
    EXPECT_THAT(said.toStdString(), HasSubstr("catches up in 8 days"));
    running.kill();
    running.waitForFinished();

    storeAhead(24h * 365);
    const std::string refused = runToEnd({"--listen", "127.0.0.1:0"}, 1);
    EXPECT_THAT(refused, HasSubstr("365 days ahead of the system clock"));
    EXPECT_THAT(refused, HasSubstr("--accept-system-clock"));
    EXPECT_EQ(std::ranges::count(refused, '\n'), 1) << refused;

    serve({"--accept-system-clock"});
    EXPECT_THAT(said.toStdString(), HasSubstr("brought back"));
    (void)remotePlayer("Bob");
    // The helper binds Ann's id to every statement, so this one takes it in a condition that
    // filters nothing and looks at all sessions.
    EXPECT_LT(stored("SELECT max(used_at) FROM sessions WHERE ? IS NOT NULL"), real() + 1min);
    EXPECT_LT(stored("SELECT regen_started_at FROM players WHERE id = ?"), real() + 1min);
    EXPECT_LT(stored("SELECT week_start FROM players WHERE id = ?"), real());
    EXPECT_EQ(ann.refusal("UserService/getEmail"), 0);
    running.kill();
    running.waitForFinished();
    // A silent start without the option shows that the corrected dates were stored.
    serve();
    EXPECT_EQ(said, "");
}

/// A small disk of its own for the database, which the test can fill. Mounting needs the right to, which a developer
/// may not have; the machines that check the project do.
class SmallDisk {
public:
    SmallDisk()
        : folder_(QDir::tempPath() + "/small-disk-XXXXXX")
    {
        // A failed mount is only remembered, so the caller must check isMounted() before using
        // path(), which would otherwise lead into the ordinary folder.
        isMounted_ = ::mount("tmpfs", folder_.path().toUtf8().constData(), "tmpfs", 0, "size=1m") == 0;
    }

    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk()
    {
        // Detaching works even while a file on the disk is open. The folder is removed afterwards,
        // since members are destroyed after this body.
        if (isMounted_)
            ::umount2(folder_.path().toUtf8().constData(), MNT_DETACH);
    }

    [[nodiscard]] bool isMounted() const { return isMounted_; }
    [[nodiscard]] QString path(const QString& name) const { return folder_.filePath(name); }

    /// Takes all the room that is left.
    void fill() const
    {
        QFile filler(path("filler"));
        filler.open(QIODevice::WriteOnly);
        const QByteArray block(4096, 'x');
        // Without the flush, a block could wait in QFile's buffer and the full disk go unnoticed.
        // The file is left in place to keep the room taken.
        while (filler.write(block) == block.size() && filler.flush()) { }
    }

private:
    QTemporaryDir folder_;
    bool isMounted_ = false;
};

TEST_F(Program, OnAFullDiskItStartsAgainSaysSoInOneLineAndServesWhatIsStored)
{
    const SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << "This user may not mount a disk.";
    options.databasePath = disk.path("brivio.db");
    serve();
    const Caller ann = remotePlayer("Ann");
    disk.fill();
    int refusal = 0;
    // The database may still find room in space it already holds, so some calls can succeed before
    // the first refusal.
    for (int count = 0; count < 2000 && refusal == 0; ++count)
        refusal = ann.refusal("AppService/giveTicketsAfterIncentivizedAd");
    ASSERT_EQ(refusal, BackendError::SERVER_ERROR);
    const int tickets = ann.player()->tickets;

    running.kill();
    running.waitForFinished();
    serve();
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_THAT(said.toStdString(), HasSubstr("database or disk is full"));
    EXPECT_EQ(ann.player()->tickets, tickets);
    EXPECT_EQ(ann.refusal("AppService/giveTicketsAfterIncentivizedAd"), BackendError::SERVER_ERROR);
    // The disk is detached when the test body ends, before the fixture's destructor runs, so the
    // server is ended here.
    running.kill();
    running.waitForFinished();
}

TEST_F(Program, WhatStopsTheStartIsSaidInOneLine)
{
    const auto expectLine = [&](const QStringList& arguments, const char* reason) {
        const std::string output = runToEnd(arguments, 1);
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    };
    serve();
    EXPECT_THAT(runToEnd({"--help"}, 0), HasSubstr("--listen"));
    expectLine({"--listen", "127.0.0.1:" + QString::number(port)}, "the port is in use");
    expectLine({"--listen", "8080"}, "HOST:PORT");
    expectLine({"--request-deadline", "0"}, "--request-deadline needs a whole number above 0");
    expectLine({"--content", "/nowhere"}, "/nowhere/config.txt");
    expectLine({"premium", "Nobody", "on"}, "no player called Nobody");
    expectLine({"dance"}, "Unknown command");
    // The program is run inside the test's open transaction, so the lock is held until it has
    // given up.
    Database(options.databasePath).transact([&] { expectLine({"--listen", "127.0.0.1:0"}, "database is locked"); });
    running.kill();
    running.waitForFinished();
    const auto version = Database(options.databasePath).value<int>("PRAGMA user_version").value_or(0);
    // If the file is at version 7, it is marked 10 here, and the message must name both numbers.
    Database(options.databasePath).runScript(("PRAGMA user_version = " + std::to_string(version + 3)).c_str());
    expectLine({"--listen", "127.0.0.1:0"},
               qPrintable(QString("The database %1 is at version %2, which a newer server made; this server reads up "
                                  "to version %3.")
                              .arg(options.databasePath)
                              .arg(version + 3)
                              .arg(version)));
}

} // namespace
} // namespace brivio::server::test
