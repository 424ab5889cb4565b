#include "platform/runtime/LocalStore.h"

#include "platform/runtime/Random.h"
#include "platform/runtime/Storage.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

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
    for (const QString& path : {Storage::folder(), store.path()})
        EXPECT_EQ(QFile::permissions(path).toInt() & 0x77, 0) << "open to others: " << path.toStdString();
}

TEST_F(Store, ADamagedFileIsSetAsideAndARefusedWriteIsReported)
{
    LocalStore store = LocalStore::load("Games");
    store.data()["key"] = 1;
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(QFile::resize(store.path(), store.size() - 1));

    EXPECT_TRUE(LocalStore::load("Games").data().empty());
    EXPECT_TRUE(QFile::exists(store.path() + ".unreadable"));

    ASSERT_TRUE(Storage::makeFolder(store.path()));
    EXPECT_FALSE(store.flush());
}

void fill(LocalStore& store, int generation)
{
    for (int key = 0; key < 2000; ++key)
        store.data()[QString::number(key)] = generation;
    if (!store.flush())
        std::abort();
}

TEST_F(Store, AProcessKilledWhileFlushingLeavesTheOldStoreOrTheNew)
{
    LocalStore store = LocalStore::load("Busy");
    fill(store, 0);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (int generation = 1; writer == 0; ++generation)
            fill(store, generation);
        usleep(Random::below(30'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const LocalStore found = LocalStore::load("Busy");
        ASSERT_EQ(found.data().size(), 2000U);
        ASSERT_EQ(found.get("0"), found.get("1999"));
    }
}

} // namespace
