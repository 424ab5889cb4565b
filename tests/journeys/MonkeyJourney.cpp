#include "game/AppParams.h"
#include "game/controls/dialogs/HomeScreenPopUp.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/TournamentGame.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"
#include "game/service/UserService.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "platform/ui/PopUps.h"
#include "server/Context.h"
#include "server/Server.h"

#include <QFile>

namespace brivio {

namespace {

using namespace std::chrono_literals;

/// Where a seed begins: the very first launch, a launch without an account, a signed-in player with much going on,
/// or one of the test screen's routines.
enum class Start { Newcomer, SignedOut, SignedIn, TestScreen };

struct Run {
    runtime::DeviceKind device;
    std::uint32_t seed;

    /// The signed-in player twice as often as the others.
    [[nodiscard]] Start start() const
    {
        constexpr std::array starts{Start::Newcomer, Start::SignedOut, Start::SignedIn, Start::TestScreen,
                                    Start::SignedIn};
        return starts.at(seed % starts.size());
    }
};

std::string deviceName(runtime::DeviceKind kind)
{
    const char* names[] = {"Desktop", "Android", "Ios", "Simulator"};
    return names[static_cast<int>(kind)];
}

/// A few short seeds of each start and device. BRIVIO_MONKEY_SEEDS ("first-last") and BRIVIO_MONKEY_STEPS set
/// longer runs; BRIVIO_MONKEY_VISITS names a file that each seed adds the screens and pop-ups that it saw to.
std::vector<Run> runs()
{
    const QStringList seeds = qEnvironmentVariable("BRIVIO_MONKEY_SEEDS", "1-5").split('-');
    std::vector<Run> all;
    for (const auto device : {runtime::DeviceKind::Desktop, runtime::DeviceKind::Android, runtime::DeviceKind::Ios,
                              runtime::DeviceKind::Simulator}) {
        for (std::uint32_t seed = seeds.front().toUInt(); seed <= seeds.back().toUInt(); ++seed)
            all.push_back({device, seed});
    }
    return all;
}

int steps()
{
    return qEnvironmentVariableIntValue("BRIVIO_MONKEY_STEPS") > 0 ? qEnvironmentVariableIntValue("BRIVIO_MONKEY_STEPS")
                                                                   : 150;
}

/// Random play on each kind of device, with the network and the server failing now and then.
class Monkey : public Journey, public testing::WithParamInterface<Run> {
protected:
    Monkey()
    {
        useDevice(GetParam().device);
        pilot.setMaintenanceSwitch([this](bool isOn) {
            if (local.server)
                local.server->setMaintenance(isOn ? std::optional<QString>("Back soon") : std::nullopt);
        });
    }

    void begin()
    {
        switch (GetParam().start()) {
        case Start::Newcomer: return launchAsIs();
        case Start::SignedOut: return launch();
        case Start::SignedIn: return launchIntoABusyWorld();
        case Start::TestScreen: {
            const TestRoutines routines = allTestRoutines();
            return launchRoutine(routines.at(GetParam().seed / 5 % routines.size()).name);
        }
        }
    }

    /// Ann has money to spend, friends who play and write, and games of each mode in each state.
    void launchIntoABusyWorld()
    {
        local.configure("MINIMUM_TURNS_FOR_ADS", "0");
        const Caller ann = signUp("Ann");
        local.server->transact([&](server::Context& context) {
            context.database.run("UPDATE players SET coins = 5000, tickets = 99, regen_started_at = NULL WHERE id = ?1",
                                 ann.id);
        });
        const Caller bob = local.newPlayer("Bob");
        const Caller cleo = local.newPlayer("Cleo");
        const Caller dan = local.newPlayer("Dan");
        for (const char* name : {"Bob", "Cleo", "Dan"})
            ann.call("FriendService/addFriendWithUsername", {name});

        // Cleo has kept Ann waiting long enough to be nudged.
        ann.play(ann.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {cleo.id, "music"}), 20);
        sandbox.advance(25h);
        // Ann's turn against Bob, and a game that Dan has won and Ann has not seen.
        bob.play(bob.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann.id, "music"}), 20);
        const auto lost = ann.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {dan.id, "music"});
        ann.play(lost, 50);
        dan.play(lost, 10);
        // A challenge of Ann's that Dan has answered, and one of Bob's on offer.
        const auto own = ann.get<ChallengeGame>("ChallengeService/createChallenge", {"music", 20});
        ann.play(own, 30);
        dan.play(dan.get<ChallengeGame>("ChallengeService/pickUpChallenge", {own->id}), 20);
        bob.play(bob.get<ChallengeGame>("ChallengeService/createChallenge", {"music", 30}), 20);
        // A tournament round of Ann's, and Bob's ahead of it.
        const auto step = make<TournamentStep>(0, 0, 0);
        ann.play(ann.get<TournamentGame>("TournamentService/enterStep", {step, runtime::Clock::now()}), 2);
        bob.play(bob.get<TournamentGame>("TournamentService/enterStep", {step, runtime::Clock::now()}), 1);
        for (const char* text : {"Hi Ann!", "Your turn :-)", "<b>not bold</b>"}) {
            bob.call("ChatService/sendMessage", {ann.id, text, nullptr});
            sandbox.advance(2s);
        }
        launch();
        pilot.until(Screens::HOME_SCREEN);
    }

    void play()
    {
        try {
            pilot.monkey(steps(), GetParam().seed);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "Seed " << GetParam().seed << ": " << error.what();
            shot(QString("monkey-%1").arg(GetParam().seed));
        }
        QFile visits(qEnvironmentVariable("BRIVIO_MONKEY_VISITS"));
        if (!visits.fileName().isEmpty() && visits.open(QIODevice::Append | QIODevice::Text)) {
            for (const QString& place : pilot.visited())
                visits.write(QString("%1 %2 %3\n")
                                 .arg(QString::fromStdString(deviceName(GetParam().device)))
                                 .arg(GetParam().seed)
                                 .arg(place)
                                 .toUtf8());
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

TEST_F(Journey, TheHintToTheFreeOffersGivesWayToAPromptThatIsAlreadyUp)
{
    // Offered the free offers from the start, with no advert over the application.
    useDevice(runtime::DeviceKind::Android);
    local.configure("WITH_OGURY_ADS", "\"false\"");
    local.configure(Player::TURNS_PLAYED_NON_PAYING_USER, "0");
    launchSignedIn();
    pilot.wait(2);
    pilot.setOnline(false);
    UserService::checkUsernameAvailability("Zed", {}, {});
    pilot.until("REQUEST_NO_INTERNET_BTN");
    // As the home screen does after a game.
    HomeScreenPopUp::gamePlayedBefore = true;
    HomeScreenPopUp::displayNext({});
    pilot.wait(1);
    EXPECT_EQ(ui::PopUps::all().size(), 1U) << "the prompt alone";
    pilot.setOnline(true);
    pilot.tap("REQUEST_NO_INTERNET_BTN");
    pilot.wait(1);
    EXPECT_TRUE(ui::PopUps::all().empty());
}

TEST_F(Journey, TheTestScreensTournamentSummaryIsOnlyWatched)
{
    launchRoutine("testTournamentRanking");
    pilot.tap("Generate");
    pilot.wait(4);
    pilot.tap(pilot.find(ButtonsTheme::FORWARD).value().box.center());
    pilot.wait(1);
    EXPECT_TRUE(pilot.sees(Screens::TEST_SCREEN));
}

TEST_P(Monkey, PlaysOnAndCanAlwaysLeave)
{
    begin();
    play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(runs()), [](const auto& info) {
    return deviceName(info.param.device) + "_" + std::to_string(info.param.seed);
});

} // namespace

} // namespace brivio
