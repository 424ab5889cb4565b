/*
 * Takes the game through its start under good and bad conditions: no network, lost or held calls,
 * a session that is gone, an outdated version and server maintenance. Most tests set the
 * condition, launch, check what the player sees meanwhile, then lift the condition and wait for
 * the screen that should follow. Where the steps in between cannot be seen, log targets record the
 * messages of the maintenance screen and the launch timers. Conditions that concern the first
 * requests must be set before the launch, or those requests would slip through.
 */
#include "game/AppParams.h"
#include "game/art/Art.h"
#include "game/backend/Backend.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/localization/LocaleManager.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "journeys/support/Journey.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Logger.h"
#include "server/Context.h"

namespace brivio {

namespace {

using Startup = Journey;

/// What the maintenance screen has logged.
class MaintenanceLog : public runtime::LogTarget {
public:
    static MaintenanceLog& started()
    {
        // Static, so the log lives on while the logger holds it, and tests in one process share
        // the same lines.
        static const auto log = std::make_shared<MaintenanceLog>();
        runtime::Logger::addTarget(log);
        return *log;
    }

    void log(const runtime::LogEntry& entry) override
    {
        // Compares the characters of the name; comparing the bare pointers would only tell whether
        // both point to the same place.
        if (std::string_view(entry.name) == "MaintenanceScreen")
            lines << entry.message;
    }

    QStringList lines;
};

/// From the poll that found the server back.
QStringList maintenanceEnd(const QString& redirection)
{
    // Five messages, the last given by the caller because it depends on where the player is sent.
    // They are compared letter by letter, so the wording here has to follow that of the
    // maintenance screen.
    return {"Checking for server availability ...", "Server's maintenance is over. Processing app udpates ...",
            "Updates processed, checking version ...",
            "Maintenance is over and the version is still valid, exiting maintenance ...", redirection};
}

TEST_F(Startup, WaitsOnTheSplashForTheNetworkAndThenShowsTheWelcomeScreen)
{
    pilot.setOnline(false);
    launch();
    pilot.wait(3);
    // Three seconds on, the splash is still up and no prompt is needed: the launch goes on by
    // itself once the network returns.
    EXPECT_TRUE(SplashScreen::isShown());
    shot("splash-no-network");

    pilot.setOnline(true);
    pilot.until(Screens::WELCOME_SCREEN);
    EXPECT_FALSE(SplashScreen::isShown());
}

TEST_F(Startup, OffersARetryWhenTheServerIsGone)
{
    signUp();
    // A launch that got as far as the home screen comes first, so this one starts on a device
    // already in use, where a missing network leads to a prompt with a retry.
    earlierLaunch({"until Screens.HomeScreen"});
    pilot.setOnline(false);
    launch();
    pilot.until("REQUEST_NO_INTERNET");
    pilot.wait(1);
    shot("startup-retry");

    pilot.setOnline(true);
    pilot.tap("REQUEST_NO_INTERNET_BTN");
    pilot.until(Screens::HOME_SCREEN);
    EXPECT_EQ(GameData::player->uniqueUsername, "Ann");
}

TEST_F(Startup, APromptDuringTheAutomaticSignInIsNotLeftUnderTheSplash)
{
    signUp();
    launch();
    pilot.loseCallsTo("UserService/getEmail");
    pilot.until("REQUEST_NO_INTERNET");
    // The loss is lifted before the tap, or the retry would be lost as well and the prompt would
    // come back.
    pilot.loseCallsTo({});
    pilot.tap("REQUEST_NO_INTERNET_BTN");
    pilot.until(Screens::HOME_SCREEN);
}

TEST_F(Startup, ALookWhileTheAutomaticSignInWaitsShowsNoWalletYet)
{
    signUp();
    // Held before the launch, so the request is sure to be caught.
    pilot.holdCallsTo("UserService/getEmail");
    launch();
    // Each try takes the methods logged since the one before, so the request is noticed in
    // whichever try it turns up.
    pilot.waitFor("the e-mail's request", [&] { return takeMethods().contains("UserService/getEmail"); });
    // The key is missing altogether, not zero: until the sign-in is done there is no player whose
    // coins could be told.
    EXPECT_FALSE(pilot.look().contains("coins"));
    pilot.releaseHeldCalls();
    pilot.until(Screens::HOME_SCREEN);
    EXPECT_EQ(pilot.look()["coins"].toInt(), GameData::player->coins);
}

TEST_F(Startup, AFailedAutomaticSignInLeavesNobodySignedIn)
{
    signUp();
    // The device still has its stored sign-in, but the server no longer knows any session to match
    // it.
    local.server->transact([](server::Context& context) { context.database.runScript("DELETE FROM sessions"); });
    launch();
    pilot.until(Screens::WELCOME_SCREEN);
    EXPECT_FALSE(GameData::player);
    // Both the player and the backend's user must be empty, so that no half-finished sign-in
    // remains behind the welcome screen.
    EXPECT_FALSE(Backend::user);
}

TEST_F(Startup, AVersionThatIsTooOldNeverGetsPastItsPrompt)
{
    useDevice(runtime::DeviceKind::Android);
    local.configure("MIN_REQUIRED_VERSION", "40019");
    launch();
    pilot.tap("STD_OK");
    pilot.wait(1);
    shot("startup-too-old");
    EXPECT_TRUE(pilot.sees("VERSION_UPDATE_POPUP"));
    // An empty name means that no screen was reached behind the prompt, even after the tap on OK.
    EXPECT_EQ(pilot.look()["screen"].toString(), "");
    // The tap opened the store page once. The address is the Android one, in keeping with the
    // device chosen above.
    EXPECT_EQ(sandbox.openedUrls, QStringList{"market://details?id=com.brivio.game"});
}

TEST_F(Startup, MaintenanceShowsTheServersMessageUntilItIsOver)
{
    const MaintenanceLog& log = MaintenanceLog::started();
    // Started by hand, because the maintenance must be set on a running server before the game
    // launches.
    local.start();
    local.server->setMaintenance("Back at noon");
    launch();
    pilot.until("Back at noon");
    EXPECT_FALSE(LoadingDialog::isShown());
    shot("maintenance");

    // A new message while the screen is up shows that each poll brings its text up to date.
    local.server->setMaintenance("Back at one");
    pilot.until("Back at one");
    // An empty message ends the maintenance.
    local.server->setMaintenance({});
    pilot.until(Screens::WELCOME_SCREEN);
    EXPECT_FALSE(LoadingDialog::isShown());
    EXPECT_EQ(log.lines.mid(0, 3),
              QStringList({"Polling server's availability in 5 seconds ...", "Checking for server availability ...",
                           "Server is still unavailable."}));
    // Read from the end, since the number of polls before that depends on timing.
    EXPECT_EQ(log.lines.mid(log.lines.size() - 5), maintenanceEnd("Redirecting to the welcome screen ..."));

    // The start-up's wait for its update ended with the maintenance: a sign-in given up leaves nothing waiting.
    pilot.tap("WELCOME_CONNECT_FB");
    pilot.until("Pick an account");
    EXPECT_TRUE(LoadingDialog::isShown());
    pilot.tap("Cancel");
    pilot.wait(1);
    EXPECT_FALSE(LoadingDialog::isShown());
}

TEST_F(Startup, MaintenanceThatBeginsUnderAScreenShowsNoErrorOverTheMaintenanceScreen)
{
    launchSignedIn();
    pilot.wait(2);
    local.server->setMaintenance("Back soon");
    // Opening the rankings makes a call to the server, which is how the game learns of the
    // maintenance while a screen is up.
    ScreenManager::flow<HomeScreenManager>().onRankingBtn();
    pilot.until("Back soon");
    // Leaves time for an error window to appear, so that its absence means something.
    pilot.wait(2);
    EXPECT_FALSE(pilot.sees("STD_OUPS"));
    EXPECT_EQ(pilot.look()["screen"].toString(), Screens::MAINTENANCE_SCREEN);
}

// The offer goes with the other pop-ups when the maintenance screen has slid in, and its call with it: nothing else
// stands before the polls in the queue.
TEST_F(Startup, AnOfferToRetryThatTheMaintenanceClearsAwayHoldsNoPollBack)
{
    const MaintenanceLog& log = MaintenanceLog::started();
    launchSignedIn();
    pilot.wait(2);
    // The lost call leaves its offer to retry standing when the maintenance begins.
    pilot.loseCallsTo("AppService/getGlobalRankings");
    ScreenManager::flow<HomeScreenManager>().onRankingBtn();
    pilot.until("REQUEST_NO_INTERNET");

    local.server->setMaintenance("Back soon");
    // Entered directly, as the rankings call was lost and so brings back no answer that could
    // announce it.
    GameData::enterMaintenance(make<BackendError>(BackendError::SERVER_MAINTENANCE));
    pilot.until(Screens::MAINTENANCE_SCREEN);
    pilot.until("Back soon");
    EXPECT_FALSE(pilot.sees("REQUEST_NO_INTERNET"));

    local.server->setMaintenance({});
    pilot.until(Screens::HOME_SCREEN);
    EXPECT_FALSE(LoadingDialog::isShown());
    EXPECT_EQ(log.lines.mid(log.lines.size() - 5), maintenanceEnd("Redirecting to the home screen ..."));
}

/// The report of the launch's timers, once it is written.
class LaunchTimings : public runtime::LogTarget {
public:
    void log(const runtime::LogEntry& entry) override
    {
        // Only the message with this opening is kept, and a later report replaces an earlier one.
        if (entry.message.startsWith("Launch timings :"))
            report = entry.message;
    }
    QString report;
};

TEST_F(Startup, ADevelopmentBuildAsksForTheClusterAndReportsItsLaunchTimings)
{
    static const auto timings = std::make_shared<LaunchTimings>();
    runtime::Logger::addTarget(timings);
    // The target outlives a single run of the test, so an old report has to be cleared before the
    // launch.
    timings->report.clear();
    AppParams::choosePreset("PRESET_LOCAL");
    launch();
    pilot.wait(0.1);
    shot("cluster-picker");
    // A second copy of the symbol, made only to measure where the button sits. Its offset from the
    // copy's centre is added to the centre of the stage, where the real picker is shown: a button
    // 100 to the left of the one is tapped 100 to the left of the other.
    const auto picker = art::symbols().create("ClusterPicker");
    pilot.tap(picker->part("seBtn").globalBounds().center() - picker->bounds().center()
              + display::stage().localBounds().center());
    pilot.until(Screens::WELCOME_SCREEN);
    EXPECT_EQ(LocaleManager::language(), "sv");

    QStringList timers;
    // Skips the heading and keeps what stands before the first " : ", so a line such as "Screens :
    // 12" gives "Screens".
    for (const QString& line : timings->report.split('\n').mid(1))
        timers << line.section(" : ", 0, 0).trimmed();
    const auto at = [&](const char* timer) { return timers.indexOf(timer); };
    // A missing timer has index -1, and the checks that follow could then match by chance: -1 plus
    // 1 is 0, the first place in the list.
    EXPECT_GE(at("Screens"), 0) << timings->report.toStdString();
    EXPECT_EQ(at("Gestures"), at("Screens") + 1);
    EXPECT_EQ(at("Prepare assets"), at("Gestures") + 1);
    EXPECT_LT(at("Gestures"), at("App update"));
}

} // namespace

} // namespace brivio
