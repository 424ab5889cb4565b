#include "server/rpc/Call.h"

#include "server/Secrets.h"

namespace brivio::server {

QString Call::passwordHash(const QString& password)
{
    auto [entry, isNew] = hashes_.try_emplace(password);
    if (isNew)
        entry->second =
            secrets::passwordHash(password, options.passwordCost, playerId.isEmpty() ? "address " + peer : playerId);
    return entry->second;
}

bool Call::passwordMatches(const QString& password, const QString& hash)
{
    auto [entry, isNew] = checks_.try_emplace({password, hash});
    if (isNew)
        entry->second = secrets::passwordMatches(password, hash);
    return entry->second;
}

QString Call::oneTimeSecret(int bytes)
{
    if (!secret_)
        secret_ = secrets::newToken(bytes);
    return *secret_;
}

SignIns::Attempt& Call::signInAttempt(const QString& account, bool isKnownPlace)
{
    auto& attempt = attempts_[account];
    if (!attempt)
        attempt = signIns.begin(account, peer, isKnownPlace, now());
    return *attempt;
}

} // namespace brivio::server
