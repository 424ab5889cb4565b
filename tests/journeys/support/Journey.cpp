/*
 * Prepares a device's storage, launches the game in the test's process and routes its requests to
 * a server in that same process. Earlier launches and other devices run as a child process on the
 * same database, while this server is down. The clock is handed to the child and then moved on
 * here, so that both see one timeline. What a test wants on the device, such as its kind, an
 * earlier run or an account, has to be in place before the launch.
 */
#include "journeys/support/Journey.h"

#include "game/AppParams.h"
#include "game/Brivio.h"
#include "game/cache/Cache.h"
#include "game/screens/test/TestScreen.h"
#include "game/settings/Deployment.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/Storage.h"
#include "server/InProcessTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QUrl>

namespace brivio {

namespace {

// Each launch sets up the whole game's class-level state, which nothing takes down.
[[maybe_unused]] const bool isolated = test::runEachCaseInItsOwnProcess();

/// Follows the server through its restarts.
class LocalTransport : public runtime::HttpTransport {
public:
    explicit LocalTransport(server::test::LocalServer& local)
        : local_(local)
    {
    }

    void send(const runtime::HttpRequest& request, runtime::HttpCallback done) override
    {
        // A request to any other host fails the test but is still answered by the local server, so
        // nothing leaves the machine.
        EXPECT_THAT(QUrl(request.url).host(), testing::AnyOf("127.0.0.1", "localhost"))
            << "The defaults stay on loopback";
        // The server is looked up at each request and started when it is down, because launchOn
        // replaces it. A transport kept from the start would hold on to the old one.
        if (!local_.server)
            local_.start();
        server::InProcessTransport(local_.server).send(request, std::move(done));
    }

private:
    server::test::LocalServer& local_;
};

// Empty when the variable is not set, which turns all picture taking off.
QString shotsFolder()
{
    return qEnvironmentVariable("BRIVIO_SHOTS");
}

QString language()
{
    return qEnvironmentVariable("BRIVIO_SHOTS_LANGUAGE", "en");
}

/// Writes to the storage without opening the cache, which an earlier launch may still change.
void store(const QString& name, const amf::Value& value)
{
    // The entry and the key inside it both bear the name, the key with the cache's prefix, which
    // is where the cache looks for it.
    runtime::LocalStore entry = runtime::LocalStore::load(name);
    entry.data()[CacheManager::ENTRY_PREFIX + name] = value;
    ASSERT_TRUE(entry.flush());
}

} // namespace

// The pilot's transport refers to the local server, so that member has to stay declared before the
// pilot.
Journey::Journey()
    : pilot(make<LocalTransport>(local))
{
    AppParams::choosePreset("PRESET_PROD");
    useDevice(runtime::DeviceKind::Desktop);
}

void Journey::useDevice(runtime::DeviceKind kind)
{
    // A screen size from the environment counts only when pictures are asked for; otherwise it
    // cannot change how the journeys run.
    const auto screenSize = shotsFolder().isEmpty() ? std::nullopt : Deployment::fromEnvironment().screenSize;
    Deployment::apply({.dataFolder = runtime::Storage::folder(), .device = kind, .screenSize = screenSize}, {640, 960});
    runtime::Device::current().languages = {language()};
}

void Journey::useScreen(QSize size, runtime::DeviceKind kind)
{
    // Read before the new deployment is applied and put back after it, so that the language chosen
    // so far survives.
    const QStringList languages = runtime::Device::current().languages;
    Deployment::apply({.dataFolder = runtime::Storage::folder(), .device = kind, .screenSize = size}, {640, 960});
    runtime::Device::current().languages = languages;
}

void Journey::rememberEarlierRun()
{
    store("lastUsedVersion", AppParams::VERSION());
}

// Includes the earlier run, so a remembered account does not meet the tutorial of a very first
// launch.
void Journey::rememberAccount(const Caller& account)
{
    rememberEarlierRun();
    store("Credentials", account.player());
}

void Journey::launchAsIs()
{
    Brivio::launch();
}

void Journey::launch()
{
    rememberEarlierRun();
    launchAsIs();
}

Journey::Caller Journey::signUp(const QString& username)
{
    Caller account = local.newPlayer(username, username.toLower() + "@example.org");
    rememberAccount(account);
    return account;
}

// Returns only once the home screen is reached. The account is stored first, since the game reads
// it as it launches.
Journey::Caller Journey::launchSignedIn(const QString& username)
{
    Caller account = signUp(username);
    launch();
    pilot.until(Screens::HOME_SCREEN);
    return account;
}

Journey::Caller Journey::signUpWithoutHints(const QString& username)
{
    Caller account = signUp(username);
    // Kept per account, so it can be written only once signUp has given the ID.
    Cache::offerwallTutorialSeen.putFor(account.id, true);
    return account;
}

// The preset and the routine are chosen before the launch. It leaves no trace of an earlier run,
// unlike launch.
void Journey::launchRoutine(const QString& name)
{
    AppParams::choosePreset("PRESET_TEST_SCREEN");
    TestScreen::chooseRoutine(name);
    launchAsIs();
    pilot.until(Screens::TEST_SCREEN);
}

void Journey::arriveHome(double settleSeconds)
{
    launch();
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(settleSeconds);
    // Drops the calls of the launch, so that the next takeMethods lists only what the test itself
    // sets off.
    std::ignore = pilot.takeCalls();
}

void Journey::earlierLaunch(const QStringList& commands, Millis duration)
{
    // An empty device name leaves the child with whatever BRIVIO_DEVICE it inherits.
    launchOn(runtime::Storage::folder(), {}, commands, duration);
}

void Journey::otherDeviceLaunch(const QString& dataFolder, runtime::DeviceKind kind, const QStringList& commands,
                                Millis duration)
{
    // Indexed by the enum's number, so the names have to keep the order of DeviceKind. A kind
    // beyond the list gives an empty name.
    static const QStringList kinds{"desktop", "android", "ios", "simulator"};
    launchOn(dataFolder, kinds.value(static_cast<int>(kind)), commands, duration);
}

void Journey::launchOn(const QString& dataFolder, const QString& device, const QStringList& commands, Millis duration)
{
    // Closed first, because the child works on the same database file.
    local.server.reset();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed so that a server named in the tester's own environment does not reach the child.
    environment.remove("BRIVIO_SERVER");
    environment.insert("BRIVIO_DATA_DIR", dataFolder);
    if (!device.isEmpty())
        environment.insert("BRIVIO_DEVICE", device);
    environment.insert("BRIVIO_SERVER_DB", local.options.databasePath);
    // The child begins at this test's time, not at the machine's.
    environment.insert("BRIVIO_NOW", runtime::toText(runtime::Clock::now()));
    environment.insert("LANGUAGE", language());

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationDirPath() + "/brivio-pilot", QStringList());
    process.write(commands.join('\n').toUtf8());
    // Ends the child's input after the last command; without it, the child could go on waiting for
    // more.
    process.closeWriteChannel();
    // Waits without a limit, so a child that never ends also stops the test here.
    const bool hasFinished = process.waitForFinished(-1);
    const QByteArray output = process.readAll();
    // Throws before the clock is moved and the server restarted; the message carries the child's
    // output and errors together.
    if (!hasFinished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error("The earlier launch has failed:\n" + output);
    launchAnswers.clear();
    for (const QByteArray& line : output.split('\n')) {
        // Keeps the lines that are JSON objects and skips the rest, such as log lines.
        if (const QJsonDocument answer = QJsonDocument::fromJson(line); answer.isObject())
            launchAnswers << answer.object();
    }
    // Moves by the given duration however long the child really took, and before the server
    // starts, so that it comes up at the later time.
    sandbox.advance(duration);
    local.start();
}

QStringList Journey::takeMethods()
{
    QStringList methods;
    for (const GamePilot::Call& call : pilot.takeCalls()) {
        // "/app/Service/method" splits into an empty part, "app", "Service" and "method"; parts 2
        // to 3 give "Service/method". Calls outside "/app/" are left out, yet they are used up as
        // well.
        if (call.path.startsWith("/app/"))
            methods << call.path.section('/', 2, 3);
    }
    return methods;
}

void Journey::shot(const QString& name)
{
    if (!shotsFolder().isEmpty() && QDir().mkpath(shotsFolder()))
        pilot.shot(shotsFolder() + '/' + name + ".png");
}

// With pictures on, replaces any look and lookAround that the plan already had. Both callbacks
// refer to this journey, so the plan must not outlive it.
TurnPlan Journey::watched(const QString& name, TurnPlan plan)
{
    if (shotsFolder().isEmpty())
        return plan;
    plan.look = [this, name](int question, bool answered) {
        // Questions count from 0, so only the first two are saved: for the name "duel", question 0
        // gives "duel-question-1" and then "duel-answered-1".
        if (question > 1)
            return;
        if (answered)
            pilot.wait(0.3); // the answer's colour and the racer's step
        shot(QString("%1-%2-%3").arg(name, answered ? "answered" : "question").arg(question + 1));
    };
    plan.lookAround = [this, name](const QString& moment) { shot(name + '-' + moment); };
    return plan;
}

} // namespace brivio
