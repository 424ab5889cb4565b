#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "server/Server.h"

namespace brivio {

namespace {

std::string deviceName(runtime::DeviceKind kind)
{
    const char* names[] = {"Desktop", "Android", "Ios", "Simulator"};
    return names[static_cast<int>(kind)];
}

/// Random play on each kind of device, with the network and the server failing now and then.
class Monkey : public Journey, public testing::WithParamInterface<runtime::DeviceKind> {
protected:
    Monkey()
    {
        useDevice(GetParam());
        pilot.setMaintenanceSwitch([this](bool isOn) {
            if (local.server)
                local.server->setMaintenance(isOn ? std::optional<QString>("Back soon") : std::nullopt);
        });
    }

    void play(std::initializer_list<std::uint32_t> seeds, int steps)
    {
        for (const std::uint32_t seed : seeds) {
            try {
                pilot.monkey(steps, seed);
            } catch (const std::exception& error) {
                FAIL() << "Seed " << seed << ": " << error.what();
            }
        }
    }
};

// What the monkey has found, each as the shortest way there.
TEST_F(Journey, AScreenLeftBeforeItHasSlidInTakesNoTouchAsItSlidesAway)
{
    launchSignedIn();
    pilot.wait(2);
    pilot.tap(ButtonsTheme::SETTINGS);
    pilot.wait(0.2);
    pilot.key(display::Key::Back);
    EXPECT_TRUE(pilot.sees(Screens::HOME_SCREEN));
    pilot.wait(0.15);
    EXPECT_FALSE(pilot.find(ButtonsTheme::BACK).value().canBeTouched());
    pilot.wait(1);
    EXPECT_TRUE(pilot.find(ButtonsTheme::SETTINGS).value().canBeTouched());
}

TEST_P(Monkey, ANewcomerCanAlwaysGoOn)
{
    launchAsIs();
    play({1, 2}, 150);
}

TEST_P(Monkey, ASignedInPlayerCanAlwaysGoOn)
{
    launchSignedIn();
    play({3, 4}, 150);
}

INSTANTIATE_TEST_SUITE_P(Devices, Monkey,
                         testing::Values(runtime::DeviceKind::Desktop, runtime::DeviceKind::Android,
                                         runtime::DeviceKind::Ios),
                         [](const auto& info) { return deviceName(info.param); });

} // namespace

} // namespace brivio
