#pragma once

#include "platform/runtime/Clock.h"

#include <QString>

#include <map>
#include <memory>
#include <mutex>

namespace brivio::server {

/// How often each key (an address, an account) may do something: so many times at once, then once more for each
/// share of the window that passes, as a bucket that fills with each use and drains at a steady pace. Kept in memory,
/// for a bounded number of keys: a restart forgives them.
class Quota {
public:
    /// One use, let through. It counts while it is held, so that a crowd of them at once cannot all pass; unless it is
    /// kept, it is given back when it goes.
    class Use {
    public:
        Use(Quota& owner, QString key);
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use();

        void keep();

    private:
        Quota* owner_;
        QString key_;
        bool isKept_ = false;
    };

    Quota(int most, runtime::Millis window);

    /// Nothing once the key has used its share.
    [[nodiscard]] std::unique_ptr<Use> use(const QString& key, runtime::Date now);

private:
    struct Level {
        /// What the kept uses have filled, as of `at`.
        double filled = 0;
        runtime::Date at;
        int held = 0;
    };

    void drain(Level& level, runtime::Date now) const;
    /// Forgets the keys whose bucket is empty, so that a sweep of addresses cannot fill the memory.
    void forget(runtime::Date now);

    const int most_;
    const runtime::Millis window_;
    std::mutex mutex_;
    std::map<QString, Level> levels_;
    runtime::Date lastForgotten_;
};

/// The uses of the server that cost it a hash or a mail, bounded for each place they come from.
struct Quotas {
    /// A class of 30 signs up from one address in one lesson; a script that makes hundreds does not.
    Quota signUps{30, std::chrono::hours(1)};
    /// Mailed passwords asked for from one address, and sent to one account: asking twice in a minute is fine.
    Quota mailsFromAddress{20, std::chrono::hours(1)};
    Quota mailsToAccount{3, std::chrono::hours(1)};
};

} // namespace brivio::server
