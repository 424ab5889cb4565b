/*
 * Runs the built server as a child process and calls it over loopback HTTP. A test calls serve(),
 * which starts the program and learns its port from its output, then makes players with
 * remotePlayer(), whose calls go to that port. Commands that end by themselves go through
 * runToEnd(), beside the server and on the same database path.
 */
#pragma once

#include "server/wire/ServerTest.h"

#include <QCoreApplication>
#include <QProcess>

#include <httplib.h>

#include <fstream>

#include <unistd.h>

namespace brivio::server::test {

/// The seconds of processor time that a process has taken.
inline double processorSeconds(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    // Fields 1 to 13 are read past, so the next two are user and system time in clock ticks: 150
    // and 50 at 100 ticks a second make 2.0.
    std::string field;
    // The name, in parentheses, holds no space here.
    for (int index = 1; index < 14; ++index)
        stat >> field;
    long user = 0;
    long system = 0;
    stat >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The real program, over real HTTP.
class Program : public ServerTest {
protected:
    Program() { runtime::ManualClock::start(std::chrono::floor<Millis>(std::chrono::system_clock::now())); }

    ~Program() override
    {
        // The program must end before the base class and its sandbox are destroyed.
        running.kill();
        running.waitForFinished();
    }

    void launch(QProcess& process, const QStringList& arguments)
    {
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setChildProcessModifier(beforeStart);
        process.start(QCoreApplication::applicationDirPath() + "/brivio-server",
                      QStringList{"--db", options.databasePath} + arguments);
    }

    /// Keeps what the program says before it listens in `said`.
    void serve(const QStringList& limits = {})
    {
        // Port 0 lets the system pick a free port, so its number is known only from the program's
        // output.
        launch(running, QStringList{"--listen", "127.0.0.1:0"} + limits);
        said.clear();
        while (running.canReadLine() || running.waitForReadyRead()) {
            const QString line = QString::fromUtf8(running.readLine());
            if (line.startsWith("Listening on ")) {
                port = line.trimmed().split(':').back().toInt();
                break;
            }
            said += line;
        }
        ASSERT_GT(port, 0) << said.toStdString();
    }

    std::string runToEnd(const QStringList& arguments, int exitCode)
    {
        QProcess process;
        launch(process, arguments);
        EXPECT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), exitCode);
        return process.readAll().toStdString();
    }

    Caller remotePlayer(const QString& username)
    {
        // The port is read at each call, so a Caller made before a restart reaches the program on
        // its new port. No answer at all becomes status 0.
        return Caller([this](const Request& request) {
                   const auto answer =
                       httplib::Client("127.0.0.1", port)
                           .Post(request.path.toStdString(), request.body.toStdString(), "application/x-amf");
                   return answer ? Response{answer->status, {}, QByteArray::fromStdString(answer->body)} : Response{0};
               })
            .signUp(username);
    }

    QProcess running;
    /// Runs in the program's process before it starts.
    std::function<void()> beforeStart = [] {};
    int port = 0;
    QString said;
};

} // namespace brivio::server::test
