#include "server/wire/ServerTest.h"

#include <csignal>

#include <sys/resource.h>

namespace brivio::server::test {
namespace {

/// Files of this process may grow to so many bytes, as on a disk that is nearly full, until the test ends.
class FullDisk {
public:
    explicit FullDisk(rlim_t room)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        setLimit(room);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setLimit(RLIM_INFINITY); }

private:
    static void setLimit(rlim_t bytes)
    {
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
};

class Disk : public ServerTest {
protected:
    /// Moves everything from the log into the file, so that the next write starts the log again from its start.
    void emptyLog() const { Database(options.databasePath).runScript("PRAGMA wal_checkpoint(TRUNCATE)"); }

    [[nodiscard]] QString integrity() const
    {
        return Database(options.databasePath).column<QString>("PRAGMA integrity_check").at(0);
    }
};

TEST_F(Disk, AFullDiskFailsTheCallsThatWriteAndLosesNothingThatWasAcknowledged)
{
    const Caller ann = newPlayer("Ann");
    const int ticketsBefore = ann.player()->tickets;
    emptyLog();
    int acknowledged = 0;
    int refusal = 0;
    {
        const FullDisk disk(64 << 10);
        while (refusal == 0 && acknowledged < 200) {
            refusal = ann.refusal("AppService/giveTicketsAfterIncentivizedAd");
            acknowledged += refusal == 0 ? 1 : 0;
        }
        EXPECT_EQ(refusal, BackendError::SERVER_ERROR);
        // Reading goes on meanwhile.
        EXPECT_EQ(ann.player()->tickets, ticketsBefore + acknowledged);
    }
    EXPECT_GT(acknowledged, 0);
    EXPECT_EQ(integrity(), "ok");
    ann.succeed("AppService/giveTicketsAfterIncentivizedAd");
    EXPECT_EQ(ann.player()->tickets, ticketsBefore + acknowledged + 1);
}

} // namespace
} // namespace brivio::server::test
