#pragma once

#include "server/Quota.h"
#include "server/SignIns.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace brivio::server {

/// Which password work goes first when much waits: a signed-in player's own and that of a sign-in from a place that
/// has signed in to the account before, then everyone else's.
enum class HashTurn { Known, Unknown };

/// What one call keeps across its runs: the hashes that it made and checked, its one-time secret, and the sign-in
/// tries and the uses of quotas that count for it while it waits, so that a crowd of them cannot all pass at once.
///
/// Served over the network, a call makes no hash itself, since every request would soon wait for the few cores that
/// hash: at the first hash that it does not know, it stops, and runs again once the hash threads have done the work.
class CallMemory {
public:
    /// A password and a hash to check it against.
    using Check = std::pair<QString, QString>;
    using Checks = std::vector<Check>;

    /// Thrown by a call that must wait for password work; whatever it changed is undone.
    struct Stopped { };

    enum class Hashing {
        /// Within the process: the call hashes as it goes.
        AtOnce,
        Later,
    };

    explicit CallMemory(Hashing hashing)
        : hashing_(hashing)
    {
    }

    /// Throws Stopped for a hash that is still to be made, when hashes come later.
    [[nodiscard]] QString passwordHash(const QString& password, secrets::HashCost cost);
    /// Each check is made, also where two are the same.
    [[nodiscard]] std::vector<bool> passwordsMatch(const Checks& checks);
    /// Where the work waits for its turn: the queue of an account or an address. The first that asks names it.
    void waitIn(HashTurn turn, const QString& queue);

    /// Makes and checks what the call stopped for.
    void work();
    /// Tells the sign-in tries and the uses of quotas that the call is answered, before its answer leaves: the
    /// client's next call must find them ended.
    void end();
    [[nodiscard]] HashTurn turn() const { return turn_; }
    [[nodiscard]] const QString& queue() const { return queue_; }

    std::optional<QString> secret;
    std::map<QString, std::unique_ptr<SignIns::Attempt>> attempts;
    std::map<std::pair<const Quota*, QString>, std::unique_ptr<Quota::Use>> uses;

private:
    [[noreturn]] void stop() const { throw Stopped(); }

    Hashing hashing_;
    secrets::HashCost cost_ = secrets::HashCost::Normal;
    std::map<QString, std::optional<QString>> hashes_;
    std::map<Checks, std::optional<std::vector<bool>>> checks_;
    HashTurn turn_ = HashTurn::Unknown;
    QString queue_;
};

} // namespace brivio::server
