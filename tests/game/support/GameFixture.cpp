/*
 * Builds the game that tests run against, with a blank screen behind each screen id the app lists,
 * and gives them their handles on it. The sandbox and the scripted backend are members, so they
 * exist before the constructor body sets up the game on top of them. Tests then change the
 * configuration or the device, sign a player in, and read or press the alert on top. What
 * callbacks report gathers in the fixture's own fields.
 */
#include "game/support/GameFixture.h"

#include "game/AppParams.h"
#include "game/assets/Assets.h"
#include "game/backend/Backend.h"
#include "game/backend/Config.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/FriendsRanking.h"
#include "game/data/Tickets.h"
#include "game/device/Device.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/managers/ScreenManager.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/Screen.h"
#include "platform/vector/Parallel.h"

#include <sys/wait.h>
#include <unistd.h>

namespace brivio {

namespace {

// configure() edits this map and hands all of it over again, so keys set earlier keep their
// values.
amf::Map config = sampleConfig();

/// Stands for every screen, so that flows run without the art and the texts that the real ones need.
struct BlankScreen : ui::Screen,
                     UsernameInputs,
                     MaintenanceInputs,
                     ProfileInputs,
                     ChatInputs,
                     HeadsUpThemePickerInputs,
                     StakeSelectInputs,
                     GameInputs,
                     TournamentFriendJostledInputs,
                     RankingFriendJostledInputs,
                     WeekMedalsInputs { };

void useBlankScreens()
{
    // For the loading dialog and the shop's windows that open over the blank screens.
    SecondaryAssets::init(0.1, [] {});
    LookAssets::init(0.1, [] {});
    Screens::init(App::instance());
    for (const QString& id : App::instance().screenIDs())
        App::instance().addScreen<BlankScreen>(id);
}

display::Ptr<ui::Alert> topmostAlert()
{
    // The last alert in the list counts as the one on top; popups of other kinds are skipped.
    const auto alerts =
        filtered(ui::PopUps::all(), [](const auto& each) { return dynamic_cast<ui::Alert*>(each.get()) != nullptr; });
    return alerts.empty() ? nullptr : alerts.back()->shared<ui::Alert>();
}

} // namespace

GameFixture::GameFixture()
{
    AppParams::choosePreset("PRESET_PROD");
    Backend::init("backend.test");
    Config::set(config);
    useBlankScreens();
    GameData::init();
    FriendsRanking::init();
    AchievementsProgress::init();
    Tickets::init();
}

void GameFixture::configure(const QString& key, const amf::Value& value)
{
    config[key] = value;
    Config::set(config);
}

void GameFixture::useDevice(runtime::DeviceKind kind)
{
    runtime::Device::current() = runtime::Device::of(kind);
    Device::initDeviceType();
}

Ref<Player> GameFixture::signIn(const Ref<Player>& player)
{
    Backend::user = player;
    GameData::login(player, player->id + "@example.com", false);
    return player;
}

void GameFixture::inEarlierLaunch(const Callback& launch)
{
    // Only the forking thread lives on in the child: the drawing pool must have no thread that the child would wait
    // for.
    vec::waitForHelpers();
    const pid_t child = fork();
    if (child == 0) {
        // Failures noted in the child stay in its own copy of the memory, so the exit code has to
        // tell the parent: 0 only with no exception, no failed expectation and no uncaught error.
        const bool isSound = errorOf(launch).isEmpty() && !HasFailure() && runtime::uncaughtErrorCount() == 0;
        // The launch ends here without its teardown; threads still drawing would hold what they allocated.
        vec::waitForHelpers();
        // _exit skips the exit handlers and static destructors that the child has inherited from
        // the test runner.
        _exit(isSound ? 0 : 1);
    }
    // A waitpid that fails leaves -1 here, and a crash or exit code 1 gives a status other than 0,
    // so none of them passes.
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "The earlier launch has failed";
}

QString GameFixture::errorOf(const Callback& call)
{
    try {
        call();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

QString GameFixture::prompt()
{
    const auto alert = topmostAlert();
    return alert ? alert->message() : QString();
}

void GameFixture::press(const QString& label)
{
    const auto alert = topmostAlert();
    // A failed assertion leaves only this method; the calling test runs on.
    ASSERT_TRUE(alert) << "No alert is shown";
    const auto button =
        findFirst(alert->buttonGroup().buttons(), [&](const auto& each) { return each->label() == label; });
    ASSERT_TRUE(button) << "No such button";
    button->trigger();
}

bool GameFixture::isLoading()
{
    return LoadingDialog::isShown();
}

QString GameFixture::flow()
{
    return ScreenManager::current() ? ScreenManager::current()->toString() : QString();
}

FailureCallback GameFixture::onFailure()
{
    // The callback writes into the fixture, so it must not run after the fixture is gone. A null
    // error is noted as "null".
    return [this](const Ref<BackendError>& error) {
        lastError = error;
        outcomes << (error ? QString::number(error->code) : "null");
    };
}

} // namespace brivio
