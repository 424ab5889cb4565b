/*
 * Kills the real server again and again while eight threads write to it, then looks in its
 * database for all that it had confirmed. Each writer notes a key only after the call that stored
 * it has succeeded, so a write cut off by the kill is not expected to be there. Each round serves,
 * writes, kills and checks the database file before the next one starts the server on it again.
 */
#include "platform/amf/Record.h"
#include "server/wire/Program.h"

#include <csignal>
#include <random>

namespace brivio::server::test {
namespace {

constexpr int writerCount = 8;
constexpr int killCount = 20;
constexpr int messagesPerAccount = 3;

/// What the server said it had stored.
struct Acknowledged {
    std::vector<QString> accounts;
    // Texts rather than ids, which is enough to find a message because each text is written once.
    std::vector<QString> messages;
    // Ids, the first argument of each saved turn.
    std::vector<QString> turns;

    void add(const Acknowledged& other)
    {
        std::ranges::copy(other.accounts, back_inserter(accounts));
        std::ranges::copy(other.messages, back_inserter(messages));
        std::ranges::copy(other.turns, back_inserter(turns));
    }
};

class Crashes : public Program {
protected:
    /// A caller without a password, which would make each sign-up slow, on a kept-alive connection of its own.
    Caller newAccount(const QString& username) const
    {
        auto http = std::make_shared<httplib::Client>("127.0.0.1", port);
        Caller caller([http](const Request& request) {
            const auto answer = http->Post(request.path.toStdString(), request.body.toStdString(), "application/x-amf");
            // No answer, as after a kill, becomes status 0.
            return answer ? Response{answer->status, {}, QByteArray::fromStdString(answer->body)} : Response{0};
        });
        const auto player = caller.get<Player>("UserService/subscribe", {username, nullptr, "", true, 40018, nullptr});
        caller.id = player->id;
        caller.token = player->sessionToken;
        return caller;
    }

    /// New accounts, each of which writes to its partner and plays a heads-up against it, until a call fails.
    void write(const QString& prefix, const Caller& partner, Acknowledged& stored) const
    {
        // Has no end of its own: the exception of a failed call leaves it, and what was noted in
        // stored until then stays with the caller.
        for (int number = 0;; ++number) {
            const QString name = prefix + QString::number(number);
            const Caller account = newAccount(name);
            stored.accounts.push_back(account.id);
            for (int message = 0; message < messagesPerAccount; ++message) {
                const QString text = name + "m" + QString::number(message);
                account.succeed("ChatService/sendMessage", {partner.id, text, nullptr});
                stored.messages.push_back(text);
            }
            const auto game = openHeadsUp(account, partner);
            const amf::Array turn = account.winningTurn(*game, 20);
            account.succeed("GameService/saveTurn", turn);
            // Noted after the save has succeeded; noted before it, a turn lost in the kill would
            // look like a broken promise.
            stored.turns.push_back(turn.front().asText());
            // A game and its turns hold each other, and only this thread can free them.
            amf::sweep();
        }
    }

    /// Eight writers, and a kill at a moment drawn from the dice.
    Acknowledged writeUntilKilled(int round, const std::vector<Caller>& partners, std::mt19937& dice)
    {
        // Sized before the threads start, so each writer fills an element of its own without a
        // lock and none of them moves.
        std::vector<Acknowledged> stored(writerCount);
        {
            // The inner block ends after the kill, and there the jthreads join. Only then is it
            // certain that nobody still adds to stored.
            std::vector<std::jthread> writers;
            for (int writer = 0; writer < writerCount; ++writer) {
                writers.emplace_back([&, writer] {
                    try {
                        // The round and the writer keep names apart across kills: writer 3 in
                        // round 2 begins with account "w3k2n0", whose second message is
                        // "w3k2n0m1".
                        write(runtime::format("w{0}k{1}n", writer, round), partners[writer], stored[writer]);
                    } catch (const std::exception&) {
                        // The server has gone.
                    }
                    // The exception skipped the sweep at the end of the loop in write(), so the
                    // games of the last pass are freed here.
                    amf::sweep();
                });
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(100, 600)(dice)));
            kill(static_cast<pid_t>(running.processId()), SIGKILL);
        }
        // The process has to be gone before its database is opened here or served again.
        running.waitForFinished();
        Acknowledged all;
        for (const Acknowledged& each : stored)
            all.add(each);
        return all;
    }

    // Reads the database file directly and returns the keys that have no row.
    [[nodiscard]] std::vector<QString> missing(const Acknowledged& stored) const
    {
        Database database(options.databasePath);
        std::vector<QString> lost;
        const auto check = [&](const std::vector<QString>& keys, const char* statement) {
            std::ranges::copy_if(keys, back_inserter(lost),
                                 [&](const QString& key) { return !database.value<qint64>(statement, key); });
        };
        check(stored.accounts, "SELECT 1 FROM players WHERE id = ?");
        check(stored.messages, "SELECT 1 FROM messages WHERE content = ?");
        // A row alone is not enough: the turn must also be finished, which is what saving it
        // confirmed.
        check(stored.turns, "SELECT 1 FROM turns WHERE id = ? AND finished_at IS NOT NULL");
        return lost;
    }

    [[nodiscard]] QString integrity() const
    {
        return Database(options.databasePath).column<QString>("PRAGMA integrity_check").at(0);
    }
};

// The partners are made once and stay through all rounds, so each restarted server has to know
// them still.
TEST_F(Crashes, KilledAgainAndAgainAmongEightWritersItLosesNothingThatItAcknowledged)
{
    serve();
    std::vector<Caller> partners;
    for (int writer = 0; writer < writerCount; ++writer)
        partners.push_back(newAccount("partner" + QString::number(writer)));
    // A fixed seed draws the same delays on each run, though where in a write the kill falls still
    // varies.
    std::mt19937 dice(7);
    Acknowledged stored;
    for (int kill = 0; kill < killCount; ++kill) {
        if (kill > 0)
            serve();
        stored.add(writeUntilKilled(kill, partners, dice));
        // Checked after each kill, before a new server opens the file and writes to it.
        ASSERT_EQ(integrity(), "ok") << "after kill " << kill;
    }
    // Looks for the keys of all rounds at the end, so what was confirmed early has to outlast the
    // later kills and restarts too.
    EXPECT_THAT(missing(stored), testing::IsEmpty());
    // Enough that a kill fell inside writes, rather than between them.
    EXPECT_GT(stored.turns.size(), 2 * killCount);
    std::cout << killCount << " kills: " << stored.accounts.size() << " accounts, " << stored.messages.size()
              << " messages, " << stored.turns.size() << " saved turns\n";
}

} // namespace
} // namespace brivio::server::test
