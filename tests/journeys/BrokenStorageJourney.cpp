#include "game/data/GameData.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Holdings.h"
#include "journeys/support/Journey.h"
#include "platform/runtime/Storage.h"
#include "server/Server.h"

#include <QDirIterator>
#include <QRandomGenerator>

namespace brivio {

namespace {

enum class Breakage { Truncated, Noise, Unreadable };

std::string breakageName(Breakage breakage)
{
    const char* names[] = {"Truncated", "Noise", "Unreadable"};
    return names[static_cast<int>(breakage)];
}

void copyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = to + '/' + QDir(from).relativeFilePath(file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()) && QFile::copy(file, copy)) << copy.toStdString();
    }
}

void breakFile(const QString& path, Breakage breakage)
{
    QFile file(path);
    const qint64 size = file.size();
    if (breakage == Breakage::Unreadable) {
        // Even a privileged process can neither read nor replace a file that has become a folder.
        ASSERT_TRUE(file.remove() && QDir().mkpath(path + "/locked"));
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    if (breakage == Breakage::Truncated) {
        ASSERT_TRUE(file.resize(size / 2));
        return;
    }
    QByteArray noise(static_cast<qsizetype>(std::max<qint64>(size, 64)), '\0');
    QRandomGenerator generator(static_cast<quint32>(size));
    std::ranges::generate(noise, [&] { return static_cast<char>(generator.bounded(256)); });
    ASSERT_EQ(file.write(noise), noise.size());
}

class BrokenStorage : public Journey, public testing::WithParamInterface<Breakage> {
protected:
    /// Plays the first turn of a heads-up that a new opponent opens, from the home screen on.
    QStringList aTurn()
    {
        const Caller opponent = local.newPlayer(QString("Rival%1").arg(++opponents_));
        // Six right answers reach the target while the theme has unseen questions of each difficulty for the player.
        const std::array themes{"music", "history", "science", "animals", "movies", "cooking"};
        const auto game = opponent.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId",
                                                    {ann->id, themes.at(opponents_ % themes.size())});
        opponent.play(game, 50);
        // The newest game heads the list, and earlier ones wait for the player's theme: its button is the first.
        QStringList commands{"until Screens.HomeScreen", "wait 2", QString("until ") + ButtonsTheme::HOME_PLAY,
                             "tap 505 377"};
        for (int i = 0; i < 6; ++i)
            commands << "answer right";
        return commands << "until Screens.HeadsUpTurnSummaryScreen";
    }

    /// What a played session has left on the device.
    QStringList storedFiles()
    {
        QStringList files;
        QDirIterator found(played_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (found.hasNext())
            files << QDir(played_).relativeFilePath(found.next());
        return files;
    }

    void SetUp() override
    {
        ann = signUp();
        // No advert comes between a launch and its home screen.
        local.server->setPremium("Ann", true);
        played_ = runtime::Storage::folder();
        earlierLaunch(aTurn());
    }

    /// Two files say who the player is and that the game has run before: without them, a launch is a first one.
    QStringList routeWithout(const QString& file)
    {
        if (file.endsWith("/Credentials.store"))
            return {QString("until ") + Screens::WELCOME_SCREEN, "tap WELCOME_CONNECT", "until Screens.LoginScreen"};
        if (file.endsWith("/lastUsedVersion.store"))
            return {"tap TUTO_HEADSUP_PLAY_HINT_1_BTN", QString("until ") + Screens::TUTORIAL_HEADS_UP_SCREEN,
                    "wait 5"};
        return aTurn();
    }

    void relaunchWith(const QString& file, Breakage breakage)
    {
        const QString device = sandbox.folder.filePath(QString("device%1").arg(++devices_));
        copyFolder(played_, device);
        breakFile(device + '/' + file, breakage);
        try {
            otherDeviceLaunch(device, runtime::DeviceKind::Android, routeWithout(file));
        } catch (const std::exception& error) {
            ADD_FAILURE() << file.toStdString() << " " << breakageName(breakage) << ": " << error.what();
        }
    }

    std::optional<Caller> ann;

private:
    QString played_;
    int opponents_ = 0;
    int devices_ = 0;
};

TEST_P(BrokenStorage, AnyOneBrokenFileLeavesTheGamePlayable)
{
    const QStringList files = storedFiles();
    ASSERT_GT(files.size(), 3) << files.join(", ").toStdString();
    for (const QString& file : files)
        relaunchWith(file, GetParam());
}

TEST_F(Journey, AStorageThatCannotBeWrittenStillLetsTheGameStartAndPlay)
{
    // Even a privileged process cannot make a folder inside a file.
    QFile blocker(sandbox.folder.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    otherDeviceLaunch(blocker.fileName() + "/device", runtime::DeviceKind::Ios,
                      {"until DEVICE_FULL_MESSAGE", "tap STD_OK", "tap TUTO_HEADSUP_PLAY_HINT_1_BTN",
                       QString("until ") + Screens::TUTORIAL_HEADS_UP_SCREEN, "wait 5"});
    EXPECT_FALSE(QFileInfo::exists(blocker.fileName() + "/device"));
}

TEST_F(Journey, ADeviceThatCannotKeepTheNewestPlayerSaysSoAndStartsOnTheServersPlayer)
{
    // A new social account stops at the username screen, with its record on the device.
    rememberEarlierRun();
    earlierLaunch({"tap WELCOME_CONNECT_FB", "tap Alice Martin", "tap Not now",
                   QString("until ") + Screens::USERNAME_SCREEN, "wait 1", "background", "kill"});
    const QString credentials = runtime::Storage::folder() + "/stores/Credentials.store";
    // The kill may have come before its sync, which the record then waits for.
    ASSERT_TRUE(QFile::exists(credentials) || QFile::exists(runtime::Storage::unsyncedPath(credentials)));
    // From now on the device cannot replace that record, as when it is full: the draft's place is taken.
    ASSERT_TRUE(QDir().mkpath(credentials + ".tmp/taken"));

    // The sign-in stores the record again and is refused: the player hears of it over the username screen.
    earlierLaunch({QString("until ") + Screens::USERNAME_SCREEN, "until DEVICE_FULL_MESSAGE", "wait 1", "tap STD_OK",
                   "wait 1", "tap REGISTER_PROMPT_USERNAME", "type Ali", "key enter",
                   QString("until ") + Screens::HOME_SCREEN, "wait 5", "kill"});
    ASSERT_TRUE(QFile::exists(credentials + ".stale"));

    launchAsIs();
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(2);
    EXPECT_EQ(GameData::player->uniqueUsername, "Ali");
    EXPECT_EQ(heldOnDevice(), heldOnServer(*local.server, GameData::player->id));
    EXPECT_TRUE(pilot.sees("DEVICE_FULL_MESSAGE"));
}

INSTANTIATE_TEST_SUITE_P(Breakages, BrokenStorage,
                         testing::Values(Breakage::Truncated, Breakage::Noise, Breakage::Unreadable),
                         [](const auto& info) { return breakageName(info.param); });

} // namespace

} // namespace brivio
