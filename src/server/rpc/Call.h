#pragma once

#include "server/Context.h"
#include "server/rpc/CallMemory.h"

namespace brivio::server {

/// One remote call. The caller is known, and checked, unless the method is open to anyone.
///
/// A call first runs as a reader and runs again from the start if it turns out to write; served over the network, it
/// also stops at a hash that it does not know and runs again once it is made. What it did with passwords, secrets,
/// sign-in tries and quotas in an earlier run is kept for the next, which then costs nothing.
struct Call : Context {
    /// Without a memory, the call hashes as it goes.
    explicit Call(const Context& context, std::shared_ptr<CallMemory> memory = nullptr)
        : Context(context)
        , memory_(memory ? std::move(memory) : std::make_shared<CallMemory>(CallMemory::Hashing::AtOnce))
    {
    }

    /// Hashes of a valid password.
    [[nodiscard]] QString passwordHash(const QString& password);
    [[nodiscard]] bool passwordMatches(const QString& password, const QString& hash);
    /// Each of them, all in one go.
    [[nodiscard]] std::vector<bool> passwordsMatch(const CallMemory::Checks& checks);
    /// A new secret, the same in all runs of this call.
    [[nodiscard]] QString oneTimeSecret(int bytes);
    /// A sign-in's try at an account, the same in all runs; refuses the call while the account or the caller's
    /// address must wait, unless the caller's place has signed in to the account before.
    [[nodiscard]] SignIns::Attempt& signInAttempt(const QString& account, bool isKnownPlace);
    /// A use of the quota by that key, the same in all runs; null when the key has used its share.
    [[nodiscard]] Quota::Use* quotaUse(Quota& quota, const QString& key);

    QString playerId;
    QString sessionToken;
    /// Where the call comes from; empty within the process.
    QString peer;
    /// The id and the token that a device put before the arguments of an open method, from an earlier session.
    QString staleId;
    QString staleToken;

private:
    /// Tells the memory where the call's password work waits, should it have to.
    void waitForHashesIn(const QString& queue);

    std::shared_ptr<CallMemory> memory_;
    bool isFromKnownPlace_ = false;
};

} // namespace brivio::server
