#include "game/AppParams.h"
#include "game/backend/Backend.h"
#include "game/errors/AppError.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Playing.h"
#include "platform/kits/CrashReporter.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Storage.h"

#include <QDirIterator>

namespace brivio {

namespace {

constexpr auto PASSWORD = "Lime-Zest-4417";

/// Everything that the device has written down: its log files and its crash reports.
QString everythingLogged()
{
    QString all;
    QDirIterator files(runtime::Storage::folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (file.endsWith(".txt") || file.endsWith(".log"))
            all += runtime::Storage::read(file).value_or(QByteArray());
    }
    return all;
}

class Secrets : public Journey {
protected:
    Secrets()
    {
        // A build that logs to a file, as developers' builds do.
        qputenv("BRIVIO_PRESET", "PRESET_LOCAL");
        AppParams::choosePreset("PRESET_LOCAL");
    }

    ~Secrets() override { qunsetenv("BRIVIO_PRESET"); }
};

TEST_F(Secrets, NoPasswordNorTokenIsLoggedOrReported)
{
    rememberEarlierRun();
    // The developers' build first asks for a cluster: "Auto" is the first of them.
    earlierLaunch({"wait 1", "tap 130 372", "tap WELCOME_REGISTER", "tap REGISTER_PROMPT_USERNAME", "type Ann",
                   "key enter", QString("type ") + PASSWORD, "key enter", "type ann@example.org", "tap REGISTER_BTN",
                   "until Screens.HomeScreen"});
    launch();
    pilot.until(Screens::HOME_SCREEN);
    const QString token = Backend::user->sessionToken;
    ASSERT_FALSE(token.isEmpty());
    startHeadsUpAsSecond(pilot, local.newPlayer("Bob"), 40);
    playTurn(pilot);
    test::expectUncaughtErrors(1);
    runtime::guarded([] { throw AppError("A fault while playing"); });
    pilot.wait(2);

    const QString logged = everythingLogged();
    EXPECT_TRUE(logged.contains("A fault while playing")) << "The report and the log are where they were looked for";
    EXPECT_TRUE(logged.contains("UserService")) << "The calls are logged";
    EXPECT_FALSE(logged.contains(PASSWORD));
    EXPECT_FALSE(logged.contains(token));
}

} // namespace

} // namespace brivio
