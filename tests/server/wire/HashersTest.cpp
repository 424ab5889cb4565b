/*
 * Keeps the one thread of a hasher busy, adds further jobs behind it, then releases it and reads
 * the order in which they ran and which of them was refused.
 */
#include "server/rpc/Hashers.h"

#include <gtest/gtest.h>

#include <future>
#include <latch>

namespace brivio::server::test {
namespace {

TEST(Hashers, KnownPlacesGoFirstEachQueueTakesItsTurnAndTheLineIsBounded)
{
    std::mutex mutex;
    std::vector<QString> order;
    // Four jobs are awaited: the refused one must not run, and counting it would leave the wait
    // below hanging.
    std::latch done(4);
    const auto note = [&](const QString& name) {
        return [&, name] {
            const std::scoped_lock lock(mutex);
            order.push_back(name);
            done.count_down();
        };
    };
    std::promise<void> go;
    const std::shared_future<void> isReleased = go.get_future().share();
    std::promise<void> taken;
    {
        Hashers hashers(1, 3);
        ASSERT_TRUE(hashers.add(HashTurn::Unknown, "first", [&] {
            taken.set_value();
            isReleased.wait();
        }));
        // The one thread is busy: what follows waits in line.
        taken.get_future().wait();
        EXPECT_TRUE(hashers.add(HashTurn::Unknown, "flood", note("flood 1")));
        EXPECT_TRUE(hashers.add(HashTurn::Unknown, "flood", note("flood 2")));
        EXPECT_TRUE(hashers.add(HashTurn::Unknown, "other", note("other")));
        EXPECT_FALSE(hashers.add(HashTurn::Unknown, "late", note("late")));
        // The line of three is full by now, yet a known caller still gets in, and runs ahead of
        // all that waited.
        EXPECT_TRUE(hashers.add(HashTurn::Known, "owner", note("owner")));
        go.set_value();
        done.wait();
    }
    EXPECT_EQ(order, (std::vector<QString>{"owner", "flood 1", "other", "flood 2"}));
}

} // namespace
} // namespace brivio::server::test
