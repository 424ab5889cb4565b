/*
 * Drives the settings screen through the running game and checks each change in three places: the
 * controls on show, the game's own state and the server's log of called methods. The tests start
 * from a signed-in launch and reach the screen through one shared helper, which first waits for
 * the home screen. The switches are read in drawing order, notifications first and sounds second,
 * and the stored settings keep that order. Other tests cover a relaunch, the tutorial, signing out
 * and in, and the links and pages of the legal texts.
 */
#include "game/assets/SoundManager.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/data/Settings.h"
#include "game/localization/getLS.h"
#include "game/model/Player.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/settings/LegalsScreen.h"
#include "game/settings/WebServices.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "platform/display/Stage.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/UrlOpener.h"
#include "platform/ui/ToggleSwitch.h"
#include "server/Context.h"
#include "server/http/Routes.h"

namespace brivio {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsScreens : public Journey {
protected:
    void openSettings()
    {
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(1);
        pilot.tap(ButtonsTheme::SETTINGS);
        pilot.until(Screens::SETTINGS_SCREEN);
        pilot.wait(1);
    }

    void scrollDown()
    {
        // The finger moves up from 80 to 20 percent of the height, so one call scrolls by at most
        // 60 percent of the stage. On a stage 960 high that is 576 pixels.
        const QSizeF stage = display::stage().size();
        pilot.drag({stage.width() / 2, stage.height() * 0.8}, {stage.width() / 2, stage.height() * 0.2});
        pilot.wait(1);
    }

    [[nodiscard]] static std::vector<ui::Ptr<ui::ToggleSwitch>> switches()
    {
        // Collected afresh at each call, because a toggle's state and place are only as current as
        // the screen they were read from. The order is that of the visible controls, and the tests
        // rely on it.
        std::vector<ui::Ptr<ui::ToggleSwitch>> found;
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            if (const auto toggle = std::dynamic_pointer_cast<ui::ToggleSwitch>(seen.control))
                found.push_back(toggle);
        }
        return found;
    }

    [[nodiscard]] static std::vector<bool> switchStates()
    {
        std::vector<bool> states;
        for (const auto& toggle : switches())
            states.push_back(toggle->isSelected());
        return states;
    }
};

TEST_F(SettingsScreens, TheSwitchesActAtOnce)
{
    launchSignedIn();
    openSettings();
    shot("settings");
    EXPECT_THAT(switchStates(), ElementsAre(true, true));
    // Taking the methods also empties the log, so the exact match after the taps sees only what
    // the taps caused.
    EXPECT_THAT(takeMethods(), testing::Not(testing::Contains("UserService/unregisterDevice")));

    for (const auto& toggle : switches()) {
        pilot.tap(toggle->globalBounds().center());
        pilot.wait(1);
    }
    EXPECT_FALSE(Settings::notificationsEnabled());
    EXPECT_FALSE(Settings::soundsEnabled());
    EXPECT_FALSE(SoundManager::enabled());
    shot("settings-switched");
    // Two switches were tapped but only one call went out: notifications concern the server,
    // sounds stay on the device.
    EXPECT_THAT(takeMethods(), ElementsAre("UserService/unregisterDevice"));

    pilot.tap(switches().front()->globalBounds().center());
    pilot.wait(1);
    EXPECT_TRUE(Settings::notificationsEnabled());
    EXPECT_THAT(switchStates(), ElementsAre(true, false));
}

TEST_F(SettingsScreens, TheFirstLaunchLeavesTheDefaultSwitchesOnTheDevice)
{
    const QString key = Cache::settings.getEntryName();
    // Nothing may be stored beforehand, or the check after the launch would prove nothing about
    // the defaults.
    ASSERT_TRUE(runtime::LocalStore::load("Settings").get(key).isNull());
    launchSignedIn();
    EXPECT_EQ(runtime::LocalStore::load("Settings").get(key), amf::toValue(std::vector{true, true}));
}

TEST_F(SettingsScreens, TheSwitchesOutliveARelaunch)
{
    // The earlier launch taps the two switches where they are on a screen of this size.
    const QByteArray screen = qgetenv("BRIVIO_SCREEN");
    qputenv("BRIVIO_SCREEN", "640x960");
    signUp();
    earlierLaunch({"until Screens.HomeScreen", "wait 1", "tap Buttons.Settings", "until Screen.SettingsScreen",
                   "wait 1", "tap 570 433", "wait 1", "tap 570 547", "wait 1"});
    if (screen.isNull())
        qunsetenv("BRIVIO_SCREEN");
    else
        qputenv("BRIVIO_SCREEN", screen);
    launch();
    // Read before the settings screen opens, so it is the launch itself that must have applied the
    // stored choice.
    EXPECT_FALSE(SoundManager::enabled());
    openSettings();
    EXPECT_THAT(switchStates(), ElementsAre(false, false));
    EXPECT_FALSE(Settings::notificationsEnabled());
}

TEST_F(SettingsScreens, TheTicketRowsFollowTheConfigurationAndTheVersionIsShown)
{
    // The value is JSON text holding the string "false", hence the inner quotes.
    local.configure("ACTIVATE_SOCIAL_TICKET", "\"false\"");
    launchSignedIn();
    openSettings();
    scrollDown();
    EXPECT_FALSE(pilot.sees("SETTINGS_TICKETREQUEST_ASKFOR"));
    EXPECT_FALSE(pilot.sees("SETTINGS_TICKETREQUEST_SEND"));
    // Seeing the about row shows that the scroll reached the end of the list, so the ticket rows
    // are truly left out and not merely out of view.
    EXPECT_TRUE(pilot.sees("SETTINGS_SCREEN_ABOUT"));
    EXPECT_TRUE(pilot.sees("4.0.18"));
}

TEST_F(SettingsScreens, TheTutorialIsReplayedFromTheSettings)
{
    launchSignedIn();
    openSettings();
    scrollDown();
    pilot.tap("SETTINGS_TUTORIAL");
    pilot.until(Screens::TUTORIAL_HEADS_UP_SCREEN);
    EXPECT_TRUE(GameData::player);
}

TEST_F(SettingsScreens, APlayerSignsOutAndInAgainFromTheSettings)
{
    launchSignedIn("Ann");
    openSettings();
    pilot.tap("SETTINGS_LOGOUT");
    pilot.until(Screens::WELCOME_SCREEN);
    EXPECT_FALSE(GameData::player);
    EXPECT_FALSE(LoadingDialog::isShown());

    pilot.tap("WELCOME_CONNECT");
    pilot.until(Screens::LOGIN_SCREEN);
    pilot.wait(1);
    pilot.type("Ann");
    pilot.key(display::Key::Enter);
    pilot.type(Caller::password);
    pilot.key(display::Key::Enter);
    // Waits for the home screen before anything else, so it fails here if the sign-in did not go
    // through.
    openSettings();
    EXPECT_EQ(GameData::player->uniqueUsername, "Ann");
}

TEST_F(SettingsScreens, TheAboutScreenOpensItsLinksAndTheServerServesThePages)
{
    QStringList opened;
    runtime::UrlOpener::setHandler([&](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    launchSignedIn();
    openSettings();
    scrollDown();
    shot("settings-end");
    pilot.tap("SETTINGS_SCREEN_SEE_ABOUT");
    pilot.until(Screens::LEGALS_SCREEN);
    pilot.wait(1);
    shot("legals");

    const QString mailbox = WebServices::supportMailbox();
    const QString privacy = WebServices::site() + LegalsScreen::PRIVACY_PATH;
    const QString terms = WebServices::site() + LegalsScreen::TERMS_OF_USE_PATH;
    for (const pilot::Seen& seen : pilot::visibleControls()) {
        // The support heading is plain text beside the address. Tapping it must open nothing, and
        // the half second afterwards gives a wrong link time to show itself.
        if (seen.text() == getLS("LEGALS_SCREEN_SUPPORT"))
            pilot.tap(seen.box.center());
    }
    pilot.wait(0.5);
    EXPECT_TRUE(opened.isEmpty());
    for (const QString& link : {mailbox, privacy, terms}) {
        scrollDown();
        pilot.tap(link);
        pilot.wait(0.5);
    }
    // The mailbox is shown bare but opened with the mailto scheme, while the two pages open
    // exactly as they are written.
    EXPECT_THAT(opened, ElementsAre("mailto:" + mailbox, privacy, terms));

    for (const char* path : {LegalsScreen::PRIVACY_PATH, LegalsScreen::TERMS_OF_USE_PATH}) {
        // Two pages by two queries make four requests. Without a query the page is English, with
        // lang=fr it is French.
        for (const QString& query : {QString(), QString("lang=fr")}) {
            server::Response page;
            // The route is called directly inside a server transaction, so no connection is
            // involved.
            local.server->transact([&](server::Context& context) {
                page = server::route(context, {.method = "GET", .path = path, .query = query});
            });
            EXPECT_EQ(page.status, 200) << path;
            EXPECT_THAT(page.body.toStdString(), HasSubstr(query.isEmpty() ? "lang=\"en\"" : "lang=\"fr\"")) << path;
        }
    }

    pilot.key(display::Key::Back);
    pilot.until(Screens::SETTINGS_SCREEN);
}

} // namespace

} // namespace brivio
