#pragma once

#include "platform/runtime/Clock.h"
#include "server/Secrets.h"

#include <QString>

#include <map>
#include <mutex>

namespace brivio::server {

/// Wrong passwords, counted for each account and address together, for each address, and for each account. Past a few
/// for one account from one address, or from one address at all, each further try from there waits longer than the
/// last, and only one at a time is let through, so that a flood of guesses costs a hash now and then and is otherwise
/// refused at once. The account as a whole is only slowed down, never held: its tries from elsewhere go one at a time
/// and a second apart. A try from an address or a device that has signed in to the account before is never held, so
/// that guesses from elsewhere cannot keep its owner out. Kept in memory: a restart forgives them.
class SignIns {
public:
    /// One try, let through. What it leads to is told once; a try that ends otherwise (a refusal of another kind, an
    /// error) counts for nothing.
    class Attempt {
    public:
        Attempt(SignIns& owner, QString account, QString address);
        Attempt(const Attempt&) = delete;
        Attempt& operator=(const Attempt&) = delete;
        ~Attempt();

        void failed(runtime::Date now);
        void succeeded();

    private:
        SignIns* owner_;
        QString account_;
        QString address_;
        bool isTold_ = false;
    };

    /// Makes the stand-in hash at the cost of the real ones.
    explicit SignIns(secrets::HashCost cost);

    /// Lets the try through, or refuses it with the seconds to wait before the next. A known place (an address or a
    /// device that has signed in to the account before) is let through whatever the counts.
    [[nodiscard]] std::unique_ptr<Attempt> begin(const QString& account, const QString& address, bool isKnownPlace,
                                                 runtime::Date now);

    /// The tallies kept, of accounts, addresses and both together.
    [[nodiscard]] std::size_t tallies();

    /// A hash of no one's password, checked when there is no account or no password, so that the time of the answer
    /// does not tell whether a name exists.
    [[nodiscard]] const QString& standInHash() const { return standInHash_; }

private:
    struct Tally {
        int failures = 0;
        int trying = 0;
        runtime::Date lastFailure;
        /// From the last failure.
        runtime::Millis held{0};
    };

    /// When the tries of one tally must wait.
    struct Rule {
        int freeTries;
        runtime::Millis firstWait;
        runtime::Millis longestWait;
    };

    using Tallies = std::map<QString, Tally>;

    static const Rule forPair;
    static const Rule forAddress;
    static const Rule forAccount;

    /// The seconds until the next try, or 0 when it may go now.
    [[nodiscard]] static qint64 wait(const Tally& tally, const Rule& rule, runtime::Date now);
    [[nodiscard]] static const Tally& find(const Tallies& tallies, const QString& key);
    /// The tally holds its tries, and the next wrong password would make the hold longer.
    [[nodiscard]] static bool mayGrow(const Tally& tally, const Rule& rule);
    static void fail(Tally& tally, const Rule& rule, runtime::Date now);
    static void end(Tallies& tallies, const QString& key);
    [[nodiscard]] static QString pairKey(const QString& account, const QString& address);
    /// Forgets those that have been quiet for long, so that a sweep of made-up names cannot fill the memory.
    void forget(runtime::Date now);
    /// Forgets so many of those with least to lose.
    void forgetEarly(runtime::Date now, std::size_t excess);

    std::mutex mutex_;
    Tallies pairs_;
    Tallies addresses_;
    Tallies accounts_;
    runtime::Date lastForgotten_;
    QString standInHash_;
};

} // namespace brivio::server
