/*
 * Checks that stored data survives damaged files, refused writes, full disks and killed processes.
 * A store is loaded by name, changed through data() and written by flush(), part of whose work,
 * such as syncing, can finish after it returns; tests call Storage::awaitSyncs() where they need
 * that work done. FailingFiles makes a chosen file step fail, while the last two tests use a file
 * size limit and a child process that is killed. Loading the same name again stands for the next
 * launch and shows what was kept.
 */
#include "platform/runtime/LocalStore.h"

#include "platform/amf/Json.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Storage.h"
#include "support/FailingFiles.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <QDir>

#include <array>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace runtime;

namespace {

class Store : public testing::Test {
protected:
    test::Sandbox sandbox;
};

TEST_F(Store, WritesOnlyAtAFlushAndOnlyInsideItsPrivateFolder)
{
    const QString name = "../../a/b";
    LocalStore& store = LocalStore::open(name);
    store.data()["key"] = "value";
    EXPECT_FALSE(QFile::exists(Storage::folder()));

    ASSERT_TRUE(store.flush());
    EXPECT_EQ(LocalStore::load(name).get("key"), amf::Value("value"));
    EXPECT_EQ(QFileInfo(store.path()).absolutePath(), Storage::folder() + "/stores");
    // In Qt's permission flags 0x77 covers the read, write and execute bits of the group and of
    // others, so only the owner may have access.
    for (const QString& path : {Storage::folder(), store.path()})
        EXPECT_EQ(QFile::permissions(path).toInt() & 0x77, 0) << "open to others: " << path.toStdString();
}

TEST_F(Store, ADamagedFileIsSetAsideAndARefusedWriteIsReported)
{
    LocalStore store = LocalStore::load("Games");
    store.data()["key"] = 1;
    ASSERT_TRUE(store.flush());
    Storage::awaitSyncs();
    // Cutting off one byte damages the file. The syncs are awaited first so that the finished file
    // is the one cut.
    ASSERT_TRUE(QFile::resize(store.path(), store.size() - 1));

    EXPECT_TRUE(LocalStore::load("Games").data().empty());
    EXPECT_TRUE(QFile::exists(store.path() + ".unreadable"));

    // Where the new content would wait for its sync, a folder that the device cannot replace.
    ASSERT_TRUE(Storage::makeFolder(Storage::unsyncedPath(store.path()) + "/locked"));
    EXPECT_FALSE(store.flush());
}

TEST_F(Store, AWriteRefusedAtAnyStepLeavesTheOldStoreAndNoDraft)
{
    LocalStore store = LocalStore::load("Turns");
    const auto put = [&store](const amf::Map& data) {
        store.data() = data;
        return store.flush();
    };
    const amf::Map before{{"turn", "old"}};
    amf::Map after;
    // Three thousand entries make the content far larger than the 1000 bytes that a single write
    // may take at the end of this test.
    for (int key = 0; key < 3000; ++key)
        after[QString::number(key)] = key;
    ASSERT_TRUE(put(before));

    // A trial run counts the file steps of one write, so that the loop below can refuse each of
    // them in turn.
    const int steps = test::FailingFiles::stepsOf([&] { ASSERT_TRUE(put(after)); });
    ASSERT_GE(steps, 8);
    int refusedBehind = 0;
    QStringList refused;
    Storage::setRefusalListener([&refused](const QString& path) { refused << path; });
    // A shared_ptr calls its deleter even for a null pointer, so the listener is removed however
    // the test ends. It refers to a local list and must not outlive it.
    const std::shared_ptr<void> unlisten(nullptr, [](void*) { Storage::setRefusalListener({}); });
    for (int step = 0; step < steps; ++step) {
        ASSERT_TRUE(put(before));
        Storage::awaitSyncs();
        test::FailingFiles files;
        files.refusedStep = step;
        // The result is taken before the syncs are awaited, because a step refused behind no
        // longer changes what flush() returned. In that case the new content must still load;
        // otherwise the old content must load and be marked as stale.
        const bool isWritten = put(after);
        Storage::awaitSyncs();
        // What the device refuses behind, once the content is whole in the operating system, the next launch reads
        // from where it waits for its sync.
        refusedBehind += isWritten ? 1 : 0;
        const LocalStore next = LocalStore::load("Turns");
        EXPECT_EQ(next.data(), isWritten ? after : before) << "step " << step;
        EXPECT_NE(next.isStale(), isWritten) << "The next launch knows that the store is older than its last write";
        if (!isWritten) {
            EXPECT_EQ(QDir(Storage::folder() + "/stores").entryList(QDir::Files), QStringList{"Turns.store.stale"});
        }
    }
    EXPECT_EQ(refusedBehind, 4) << "syncing, closing, putting in place and syncing the folder";
    // The listener hears of each refusal exactly once, including the four that come after flush()
    // has reported success.
    EXPECT_EQ(refused, QStringList(steps, store.path()));

    test::FailingFiles files;
    files.mostPerWrite = 1000;
    EXPECT_TRUE(put(after)) << "A device that takes a little at a time takes it all";
    EXPECT_EQ(LocalStore::load("Turns").data(), after);
    EXPECT_FALSE(LocalStore::load("Turns").isStale());
    EXPECT_EQ(QDir(Storage::folder() + "/stores").entryList(QDir::Files), QStringList{"Turns.store"});
}

TEST_F(Store, AClearedStoreOpensEmptyEvenWhereTheDeviceKeepsItsFile)
{
    LocalStore store = LocalStore::load("brivioCache");
    for (const bool isRemovalRefused : {false, true}) {
        store.data()["achievements"] = 1;
        ASSERT_TRUE(store.flush());
        // The second flush happens only in the round where removal works, so clear() also meets
        // content that is not yet synced.
        ASSERT_TRUE(isRemovalRefused || store.flush()) << "with the new content still waiting for its sync";
        test::FailingFiles files;
        // Step 0 refuses the first file step after this point, and -1 refuses none. With the
        // refusal the file stays on disk, yet the store must still load empty.
        files.refusedStep = isRemovalRefused ? 0 : -1;
        EXPECT_TRUE(store.clear());
        Storage::awaitSyncs();
        EXPECT_TRUE(LocalStore::load("brivioCache").data().empty()) << isRemovalRefused;
        EXPECT_EQ(QFile::exists(store.path()), isRemovalRefused);
    }
}

TEST_F(Store, AFileThatTheDeviceCannotTakeWholeStaysAsItWas)
{
    const QString path = Storage::folder() + "/stores/Strings.store";
    ASSERT_TRUE(Storage::write(path, "old"));
    // The device takes the first 4 KiB of a file and refuses the rest, as a disk that fills up does.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Exceeding the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool isWritten = Storage::write(path, QByteArray(9000, 'x'));
    // The limit holds for the whole process, so it is lifted before anything else may need to
    // write.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(isWritten);
    EXPECT_TRUE(Storage::read(path) == QByteArray("old")) << "It reads " << Storage::read(path)->size() << " bytes";
}

// Gives all 2000 keys the same number, so a mix of two generations can be recognised by comparing
// the first key with the last. It aborts on failure because it also runs in the forked child,
// where a test assertion would not stop the process.
void fill(LocalStore& store, int generation)
{
    for (int key = 0; key < 2000; ++key)
        store.data()[QString::number(key)] = generation;
    if (!store.flush())
        std::abort();
}

TEST_F(Store, AProcessKilledWhileFlushingLeavesTheOldStoreOrTheNewAndLosesNoFinishedFlush)
{
    LocalStore store = LocalStore::load("Busy");
    fill(store, 0);
    for (int round = 0; round < 40; ++round) {
        // The writer tells of each flush that has returned, as a player's next step would follow it.
        std::array<int, 2> pipe{};
        ASSERT_EQ(::pipe(pipe.data()), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child enters this loop, and it never leaves it except by being killed or
        // aborting. Each number is sent after its flush has returned.
        for (int generation = 1; writer == 0; ++generation) {
            fill(store, generation);
            if (::write(pipe[1], &generation, sizeof generation) != sizeof generation)
                std::abort();
        }
        ::close(pipe[1]);
        usleep(Random::below(30'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        int flushed = 0;
        // The parent has closed its own writing end, so once the child is dead the read drains the
        // pipe and then meets its end instead of blocking. The last number read is the newest
        // flush known to be finished, or 0 if there was none.
        for (int generation = 0; ::read(pipe[0], &generation, sizeof generation) == sizeof generation;)
            flushed = generation;
        ::close(pipe[0]);

        const LocalStore found = LocalStore::load("Busy");
        ASSERT_EQ(found.data().size(), 2000U);
        ASSERT_EQ(found.get("0"), found.get("1999"));
        // A greater number is fine, as the child may be killed after a flush but before reporting
        // it.
        ASSERT_GE(amf::integerOf(found.get("0")), flushed) << "round " << round;
    }
}

} // namespace
