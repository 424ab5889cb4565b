#include "game/AppParams.h"
#include "game/Brivio.h"
#include "game/screens/Screens.h"
#include "game/screens/test/TestScreen.h"
#include "game/settings/Deployment.h"
#include "journeys/support/Flows.h"
#include "journeys/support/GamePilot.h"
#include "pilot/Commands.h"
#include "pilot/Sight.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/LogTargets.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/NetworkTransport.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/UrlOpener.h"
#include "server/InProcessTransport.h"
#include "server/Server.h"
#include "support/Sandbox.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QThread>

#include <future>
#include <iostream>

// brivio-pilot: one launch of one device, without a display. docs/architecture.md lists its commands and settings.

namespace {

using namespace brivio;

std::uint32_t seed()
{
    bool isNumber = false;
    const std::uint32_t number = qEnvironmentVariable("BRIVIO_SEED", "1").toUInt(&isNumber);
    if (!isNumber)
        throw Error("BRIVIO_SEED must be a whole number");
    return number;
}

Date launchDate()
{
    if (qEnvironmentVariableIsEmpty("BRIVIO_NOW"))
        return runtime::Clock::now();
    const QDateTime date = QDateTime::fromString(qEnvironmentVariable("BRIVIO_NOW"), Qt::ISODateWithMs);
    if (!date.isValid())
        throw Error("BRIVIO_NOW must be a date in ISO 8601");
    return Date(Millis(date.toMSecsSinceEpoch()));
}

/// Empty when the game talks to a server of its own. A player's game finds its server running: the one that stands
/// in for it here starts on a thread of its own while the platform starts, before the application object exists and
/// before the game reads or writes anything that the server does.
std::future<std::shared_ptr<server::Server>> startLocalServer()
{
    if (!Deployment::fromEnvironment().server.isEmpty())
        return std::async(std::launch::deferred, [] { return std::shared_ptr<server::Server>(); });
    // Where the application object would find the program, which it does not yet know.
    const QString programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return std::async(
        std::launch::async, [programFolder, database = qEnvironmentVariable("BRIVIO_SERVER_DB"), seed = seed()] {
            return make<server::Server>(server::Options{
                .databasePath = database,
                .contentFolder = server::installedContent(programFolder),
                .outboxFolder = database.isEmpty() ? QString() : QFileInfo(database).dir().absoluteFilePath("outbox"),
                .seed = seed,
                .passwordCost = server::secrets::HashCost::Cheap,
            });
        });
}

std::shared_ptr<runtime::HttpTransport> connect(const std::shared_ptr<server::Server>& local)
{
    if (!local)
        return make<runtime::NetworkTransport>();
    return make<server::InProcessTransport>(local);
}

QJsonValue toJson(const amf::Value& value)
{
    if (value.isList()) {
        QJsonArray items;
        std::ranges::transform(value.asList(), std::back_inserter(items), toJson);
        return items;
    }
    if (value.type() == amf::Value::Type::Map) {
        QJsonObject entries;
        for (const auto& [key, entry] : value.asMap())
            entries[key] = toJson(entry);
        return entries;
    }
    if (value.type() == amf::Value::Type::Bool)
        return value.asBool();
    return value.isNull() ? QJsonValue() : value.isNumber() ? QJsonValue(value.asDouble()) : value.toString();
}

void addGameCommands(pilot::Commands& commands, GamePilot& pilot)
{
    commands.addAction("offline", [&pilot](const QString&) { pilot.setOnline(false); });
    commands.addAction("online", [&pilot](const QString&) { pilot.setOnline(true); });
    commands.addAction("flaky", [&pilot](const QString&) { pilot.loseAnswers(); });
    commands.addAction("answer", [&pilot](const QString& which) {
        if (which != "right" && which != "wrong")
            throw Error("An answer is right or wrong");
        pilot.answer(which == "right");
    });
    commands.addAction("play", [&pilot](const QString& wrong) {
        const int wrongAnswers = wrong.isEmpty() ? 0 : wrong.toInt();
        const auto isPlaying = [] { return Screens::getPlayScreens().contains(pilot::activeScreenID()); };
        pilot.waitFor("a play screen", isPlaying);
        for (int answers = 0;; ++answers) {
            pilot.waitFor("a question", [&] { return !isPlaying() || pilot.canAnswer(); });
            if (!isPlaying())
                return;
            pilot.answer(answers >= wrongAnswers);
        }
    });
    commands.addAction("row", [&pilot](const QString& text) {
        pilot.waitFor("a button beside " + text, [&] { return buttonBeside(text).has_value(); });
        pilot.tap(buttonBeside(text)->box.center());
    });
    commands.addAction("theme", [&pilot](const QString& which) {
        if (which != "free")
            throw Error("Only a free theme can be picked");
        pilot.pickFreeTheme();
    });
    commands.addQuery("calls", [&pilot](const QString&) {
        QJsonArray calls;
        for (const auto& [path, args] : pilot.takeCalls())
            calls.append(QJsonObject{{"path", path}, {"args", toJson(args)}});
        return QJsonObject{{"calls", calls}};
    });
}

/// The clock and the randomness, which the server that runs in this process reads as it starts.
void startRuntime()
{
    runtime::ManualClock::start(launchDate());
    runtime::Random::seed(seed());
}

int fly(const std::shared_ptr<server::Server>& local)
{
    Deployment::apply(Deployment::fromEnvironment(), {640, 960});
    AppParams::choosePreset(qEnvironmentVariable("BRIVIO_PRESET", "PRESET_PROD"));
    // The game's log without the preset that logs, whose other settings would change what a seed plays.
    if (!qEnvironmentVariableIsEmpty("BRIVIO_LOG"))
        runtime::Logger::addTarget(std::make_shared<runtime::ConsoleLogTarget>(), runtime::LogLevel::Debug);
    if (!qEnvironmentVariableIsEmpty("BRIVIO_TEST_ROUTINE"))
        TestScreen::chooseRoutine(qEnvironmentVariable("BRIVIO_TEST_ROUTINE"));
    runtime::UrlOpener::setHandler([](const QUrl&) { return true; });

    GamePilot pilot(connect(local));
    if (local) {
        pilot.setMaintenanceSwitch([local](bool isOn) {
            local->setMaintenance(isOn ? std::optional<QString>("Back in a moment") : std::nullopt);
        });
    }
    pilot::Commands commands(pilot, seed());
    addGameCommands(commands, pilot);
    addLedgerCommands(commands, pilot, local);
    Brivio::launch();
    const int status = commands.run(std::cin, std::cout);
    runtime::Lifecycle::exit();
    runtime::ManualClock::advance();
    return runtime::uncaughtErrorCount() > 0 ? 1 : status;
}

} // namespace

int main(int argc, char** argv)
{
    test::useHeadlessPlatform();
    // Qt takes the first thread that asks for its thread data as its main thread: this one, before the server's
    // thread starts and races it there.
    QThread::currentThread();
    try {
        startRuntime();
        auto local = startLocalServer();
        const QGuiApplication application(argc, argv);
        return fly(local.get());
    } catch (const std::exception& error) {
        std::cerr << "brivio-pilot: " << error.what() << '\n';
        return 1;
    }
}
