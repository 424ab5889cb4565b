#include "server/rpc/Call.h"

#include "server/Secrets.h"

namespace brivio::server {

QString Call::passwordHash(const QString& password)
{
    waitForHashesIn(playerId.isEmpty() ? "address " + peer : playerId);
    return memory_->passwordHash(password, options.passwordCost);
}

bool Call::passwordMatches(const QString& password, const QString& hash)
{
    return passwordsMatch({{password, hash}}).front();
}

std::vector<bool> Call::passwordsMatch(const CallMemory::Checks& checks)
{
    // Every try at one account checks against the same hash, and so waits in the same queue. Names that nobody has
    // share the stand-in, so their tries wait in the queue of the address they come from.
    const QString& hash = checks.front().second;
    waitForHashesIn(hash == signIns.standInHash() ? "address " + peer : hash);
    return memory_->passwordsMatch(checks);
}

QString Call::oneTimeSecret(int bytes)
{
    if (!memory_->secret)
        memory_->secret = secrets::newToken(bytes);
    return *memory_->secret;
}

SignIns::Attempt& Call::signInAttempt(const QString& account, bool isKnownPlace)
{
    isFromKnownPlace_ = isFromKnownPlace_ || isKnownPlace;
    auto& attempt = memory_->attempts[account];
    if (!attempt)
        attempt = signIns.begin(account, peer, isKnownPlace, now());
    return *attempt;
}

Quota::Use* Call::quotaUse(Quota& quota, const QString& key)
{
    auto& use = memory_->uses[{&quota, key}];
    if (!use)
        use = quota.use(key, now());
    return use.get();
}

void Call::waitForHashesIn(const QString& queue)
{
    memory_->waitIn(isFromKnownPlace_ || !playerId.isEmpty() ? HashTurn::Known : HashTurn::Unknown, queue);
}

} // namespace brivio::server
