#include "game/cache/Cache.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/ControlThemes.h"
#include "journeys/support/Holdings.h"
#include "journeys/support/Journey.h"
#include "platform/runtime/Storage.h"
#include "server/store/Games.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <iostream>
#include <random>

namespace brivio {

namespace {

using namespace std::chrono_literals;

/// So many games in a run; BRIVIO_LEDGER_GAMES asks for more, BRIVIO_LEDGER_SEED for another run.
constexpr int SHORT_RUN = 5;

int setting(const char* name, int otherwise)
{
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber && value > 0 ? value : otherwise;
}

enum class Kind { HeadsUp, NewChallenge, TakenChallenge, TournamentRound };

/// How a launch ends, after so much of its game.
enum class Ending { Quit, Killed, KilledInTheBackground, BackFromTheBackground, KilledOffline, KilledWithAnswersLost };

const char* nameOf(Kind kind)
{
    static constexpr std::array names{"heads-up", "new challenge", "taken challenge", "tournament round"};
    return names.at(static_cast<std::size_t>(kind));
}

const char* nameOf(Ending ending)
{
    static constexpr std::array names{"quit",
                                      "killed",
                                      "killed in the background",
                                      "back from the background",
                                      "killed offline",
                                      "killed with answers lost"};
    return names.at(static_cast<std::size_t>(ending));
}

/// One player on a device of their own, with its own storage.
struct Device {
    QString name;
    server::test::Caller account;
    QString folder;
    runtime::DeviceKind kind;
};

/// Two players, each on a device of their own, play heads-ups against each other and challenges and tournament
/// rounds against each other and the house. Requests are lost on the way, and launches are sent to the background and
/// killed at random points.
class LedgerRun : public Journey {
protected:
    LedgerRun()
    {
        // Enough tickets for a game every launch, and coins to stake.
        local.configure("TICKETS_REGEN_DURATIONS_PREMIUM", "[120]");
        local.configure("ENABLE_HOME_BANNER", "\"false\"");
        local.configure("WITH_OGURY_ADS", "\"false\"");
    }

    void SetUp() override
    {
        devices_.push_back(own("Ann", runtime::Storage::folder(), runtime::DeviceKind::Desktop));
        devices_.push_back(own("Bob", runtime::Storage::folder() + "-bob", runtime::DeviceKind::Android));
    }

    Device own(const QString& name, const QString& folder, runtime::DeviceKind kind)
    {
        const QString current = runtime::Storage::folder();
        QDir().mkpath(folder);
        runtime::Storage::setFolder(folder);
        Caller account = signUpWithoutHints(name);
        runtime::Storage::setFolder(current);
        local.server->setPremium(name, true);
        return {name, account, folder, kind};
    }

    struct Game {
        int number = 0;
        const Device* device = nullptr;
        Kind kind = Kind::HeadsUp;
        Ending ending = Ending::Quit;
        QStringList commands;
    };

    /// Plays one launch on its device, and takes from its answers the turns it finished and the updates compared.
    void play(const Game& game)
    {
        const QString what = game.number == 0 ? QString("Last look on %1's device").arg(game.device->name)
                                              : QString("Game %1, a %2 on %3's device, %4")
                                                    .arg(game.number)
                                                    .arg(nameOf(game.kind), game.device->name, nameOf(game.ending));
        try {
            otherDeviceLaunch(game.device->folder, game.device->kind, game.commands, 1min);
        } catch (const Error& error) {
            // The run goes on, to find what else there is.
            ADD_FAILURE() << what.toStdString() << ": " << error.what() << "\n"
                          << game.commands.join("; ").toStdString();
            launchAnswers.clear();
            // How long the failed launch ran is not known.
            sandbox.advance(15min);
            local.start();
        }
        QStringList screens;
        for (const QJsonObject& answer : launchAnswers) {
            for (const QJsonValue screen : answer["screens"].toArray())
                screens << screen.toString().section('.', -1);
            for (const char* key : {"entered", "taken"}) {
                if (answer.contains(key) && !answer[key].toBool())
                    screens << QString("(not %1)").arg(key);
            }
            if (answer.contains("seen"))
                screens << "(" + QJsonDocument(answer["seen"].toObject()).toJson(QJsonDocument::Compact) + ")";
            for (const QJsonValue turn : answer["turns"].toArray())
                finishedTurns_ << turn.toString();
            compared_ += answer["compared"].toInt();
            for (const QJsonValue correction : answer["corrections"].toArray())
                corrections_ << what + ": " + correction.toString();
            for (const QJsonValue disagreement : answer["disagreements"].toArray())
                ADD_FAILURE() << what.toStdString() << ": " << disagreement.toString().toStdString() << "\n"
                              << game.commands.join("; ").toStdString();
            if (answer.contains("now"))
                catchUpWith(Date(Millis(static_cast<std::int64_t>(answer["now"].toDouble()))));
        }
        std::cout << what.toStdString() << ": " << screens.join(" ").toStdString() << '\n';
    }

    /// The next launch begins after the end of that one, whose clock ran on by itself.
    void catchUpWith(Date launchEnd)
    {
        if (launchEnd > runtime::Clock::now())
            sandbox.advance(launchEnd - runtime::Clock::now() + 1min);
    }

    /// Who plays next in the series between the two: the player whose turn is missing, or the one who finished the
    /// last game and so begins the next. None before the first game.
    [[nodiscard]] const Device* nextInSeries() const
    {
        std::optional<server::GameRow> newest;
        local.server->transact([&](server::Context& context) {
            newest = server::games::newestHeadsUp(context, devices_[0].account.id, devices_[1].account.id);
        });
        if (!newest)
            return nullptr;
        const auto missing = std::ranges::find_if(newest->turns, [](const auto& turn) { return !turn.finishedAt; });
        const QString& playerId =
            newest->finishedAt || missing == newest->turns.end() ? newest->turns.back().playerId : missing->playerId;
        return &deviceOf(playerId);
    }

    [[nodiscard]] const Device& deviceOf(const QString& playerId) const
    {
        return *std::ranges::find_if(devices_, [&](const Device& each) { return each.account.id == playerId; });
    }

    [[nodiscard]] const Device& opponentOf(const Device& device) const
    {
        return &device == &devices_[0] ? devices_[1] : devices_[0];
    }

    [[nodiscard]] Holdings onServer(const Device& device) const
    {
        return heldOnServer(*local.server, device.account.id);
    }

    /// The steps that open a game of that kind from the home screen.
    [[nodiscard]] QStringList opening(Kind kind, const Device& device) const
    {
        const Device& opponent = opponentOf(device);
        switch (kind) {
        case Kind::HeadsUp:
            if (nextInSeries())
                return {"row " + opponent.name};
            return {"tap HOME_HEADSUP_NEWGAME_BTN", "tap FIND_OPPONENT_WITH_USERNAME",
                    "tap FIND_OPPONENT_WITH_USERNAME_LBL", "type " + opponent.name,
                    "tap FIND_OPPONENT_WITH_USERNAME_BTN"};
        case Kind::NewChallenge:
        case Kind::TakenChallenge: {
            // Results of one's own challenges first, when there are any.
            QStringList steps{QString("tap ") + TabBarsTheme::HOME_MENU_CHALLENGES,   "wait 1",
                              QString("press ") + ButtonsTheme::ORANGE_SMALL_COINS,   "through Screens.HomeScreen 180",
                              QString("press ") + TabBarsTheme::HOME_MENU_CHALLENGES, "wait 2"};
            steps << (kind == Kind::NewChallenge ? "press HOME_CHALLENGES_CREATE_BTN" : "take " + opponent.name);
            return steps;
        }
        case Kind::TournamentRound:
            return {QString("tap ") + TabBarsTheme::HOME_MENU_TOURNAMENTS, "wait 1", "tournament"};
        }
        return {};
    }

    /// The launch's commands: home, the game opened and played on, and the ending at that point.
    [[nodiscard]] static QStringList launching(const QStringList& opening, Ending ending, int cutSeconds, int wrong)
    {
        const QString onward = QString("through Screens.HomeScreen %1 %2").arg(cutSeconds).arg(wrong);
        const QString rest = QString("through Screens.HomeScreen 600 %1").arg(wrong);
        QStringList commands{"until Screens.HomeScreen", "wait 2", "through Screens.HomeScreen 60"};
        if (ending == Ending::KilledOffline)
            commands << "offline";
        commands << opening;
        switch (ending) {
        case Ending::Quit: return commands << rest << "agreement";
        case Ending::Killed:
        case Ending::KilledOffline:
            return commands << onward << "agreement"
                            << "kill";
        case Ending::KilledInTheBackground:
            return commands << onward << "agreement"
                            << "background"
                            << "wait 3"
                            << "kill";
        case Ending::BackFromTheBackground:
            return commands << onward << "background" << QString("wait %1").arg(cutSeconds) << "foreground" << rest
                            << "agreement";
        case Ending::KilledWithAnswersLost:
            return commands << onward << "flaky" << QString("through Screens.HomeScreen 30 %1").arg(wrong)
                            << "agreement"
                            << "kill";
        }
        return commands;
    }

    /// A game for either player, of a kind that they can pay for.
    Game draw(int number, std::mt19937& random)
    {
        Game game{.number = number};
        const int roll = static_cast<int>(random() % 10);
        game.kind = roll < 4 ? Kind::HeadsUp
            : roll < 6       ? Kind::NewChallenge
            : roll < 8       ? Kind::TakenChallenge
                             : Kind::TournamentRound;
        const Device* mover = nextInSeries();
        game.device = game.kind == Kind::HeadsUp && mover ? mover : &devices_.at(random() % 2);
        const bool isChallenge = game.kind == Kind::NewChallenge || game.kind == Kind::TakenChallenge;
        if (isChallenge && onServer(*game.device).coins < MOST_STAKE)
            game.kind = Kind::TournamentRound;
        // The tickets come back while nobody plays.
        while (onServer(*game.device).tickets < 2)
            sandbox.advance(5min);
        game.ending = static_cast<Ending>(random() % 6);
        const int cut = 5 + static_cast<int>(random() % 85);
        const int wrong = static_cast<int>(random() % 5);
        game.commands = launching(opening(game.kind, *game.device), game.ending, cut, wrong);
        return game;
    }

    /// A launch that only looks around, so that what the device kept reaches the server.
    void settle(const Device& device)
    {
        play({.device = &device,
              .commands = {"until Screens.HomeScreen", "wait 2", "through Screens.HomeScreen 180", "wait 30",
                           "through Screens.HomeScreen 180", "agreement"}});
    }

    [[nodiscard]] bool isSavedAsFinished(const QString& turnId) const
    {
        bool isFinished = false;
        local.server->transact([&](server::Context& context) {
            const server::GameRow game = server::games::loadByTurn(context, turnId);
            const auto turn = std::ranges::find_if(game.turns, [&](const auto& each) { return each.id == turnId; });
            isFinished = turn != game.turns.end() && turn->finishedAt.has_value();
        });
        return isFinished;
    }

    /// The largest stake that a challenge may ask for.
    static constexpr int MOST_STAKE = 100;

    std::vector<Device> devices_;
    QStringList finishedTurns_;
    /// Not faults in themselves: what the device cannot know until an update tells it.
    QStringList corrections_;
    int compared_ = 0;
};

TEST_F(LedgerRun, TwoPlayersLoseNoFinishedTurnAndAgreeWithTheServerAfterEveryUpdate)
{
    const int games = setting("BRIVIO_LEDGER_GAMES", SHORT_RUN);
    std::mt19937 random(static_cast<std::uint32_t>(setting("BRIVIO_LEDGER_SEED", 7)));
    QElapsedTimer timer;
    timer.start();
    for (int number = 1; number <= games; ++number)
        play(draw(number, random));
    for (const Device& device : devices_)
        settle(device);

    for (const QString& turnId : finishedTurns_)
        EXPECT_TRUE(isSavedAsFinished(turnId)) << "The finished turn " << turnId.toStdString() << " is lost";
    EXPECT_GT(compared_, games) << "Every launch brings an update";
    for (const QString& correction : corrections_)
        std::cout << correction.toStdString() << '\n';
    std::cout << QString("%1 games, %2 two-player turns finished, %3 updates compared, %4 of them correcting the "
                         "device, in %5 s\n")
                     .arg(games)
                     .arg(finishedTurns_.size())
                     .arg(compared_)
                     .arg(corrections_.size())
                     .arg(static_cast<double>(timer.elapsed()) / 1000, 0, 'f', 1)
                     .toStdString();
}

TEST_F(LedgerRun, AgainstAServerInAnotherProcessTheLedgerSaysThatItCannotCompare)
{
    for (const char* command : {"ledger", "agreement"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Nothing answers there: the launch has its remote server, and the commands no server of their own to read.
        environment.insert("BRIVIO_SERVER", "127.0.0.1:9");
        environment.insert("BRIVIO_DATA_DIR", runtime::Storage::folder() + "/" + command);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationDirPath() + "/brivio-pilot", QStringList());
        process.write(QByteArray(command) + "\n");
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(-1));
        QJsonObject answer;
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            if (const QJsonDocument each = QJsonDocument::fromJson(line); each.isObject())
                answer = each.object();
        }
        EXPECT_FALSE(answer["ok"].toBool()) << command;
        EXPECT_THAT(answer["error"].toString().toStdString(), testing::HasSubstr("another process")) << command;
        EXPECT_NE(process.exitCode(), 0) << command;
    }
}

} // namespace

} // namespace brivio
