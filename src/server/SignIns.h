#pragma once

#include "platform/runtime/Clock.h"

#include <QString>

#include <map>
#include <mutex>

namespace brivio::server {

/// Wrong passwords, counted for each account and for each address. After a few, each further try waits longer than
/// the last, and only one at a time is let through, so that a flood of guesses costs a hash now and then and is
/// otherwise refused at once. Kept in memory: a restart forgives them.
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

    /// Lets the try through, or refuses it with the seconds to wait before the next.
    [[nodiscard]] std::unique_ptr<Attempt> begin(const QString& account, const QString& address, runtime::Date now);

private:
    struct Tally {
        int failures = 0;
        int trying = 0;
        runtime::Date heldUntil;
        runtime::Date lastFailure;
    };

    using Tallies = std::map<QString, Tally>;

    /// The seconds until the next try, or 0 when it may go now.
    [[nodiscard]] static qint64 wait(const Tally& tally, int freeTries, runtime::Date now);
    static void fail(Tallies& tallies, const QString& key, int freeTries, runtime::Date now);
    static void end(Tallies& tallies, const QString& key);
    /// Forgets those that have been quiet for long, so that a sweep of made-up names cannot fill the memory.
    void forget(runtime::Date now);

    std::mutex mutex_;
    Tallies accounts_;
    Tallies addresses_;
    runtime::Date lastForgotten_;
};

} // namespace brivio::server
