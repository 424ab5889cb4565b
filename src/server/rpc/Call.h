#pragma once

#include "server/Context.h"

#include <map>

namespace brivio::server {

/// One remote call. The caller is known, and checked, unless the method is open to anyone.
///
/// A call first runs as a reader and runs again from the start if it turns out to write. What it did with passwords
/// in the first run is kept for the second, which then costs nothing and happens outside the lock of the writers.
struct Call : Context {
    explicit Call(const Context& context)
        : Context(context)
    {
    }

    /// Hashes of a valid password.
    [[nodiscard]] QString passwordHash(const QString& password);
    [[nodiscard]] bool passwordMatches(const QString& password, const QString& hash);
    /// A new secret, the same in both runs of this call.
    [[nodiscard]] QString oneTimeSecret(int bytes);
    /// A sign-in's try at an account, the same in both runs; refuses the call while the account or the caller's
    /// address must wait, unless the caller's place has signed in to the account before.
    [[nodiscard]] SignIns::Attempt& signInAttempt(const QString& account, bool isKnownPlace);

    QString playerId;
    QString sessionToken;
    /// Where the call comes from; empty within the process.
    QString peer;
    /// The id and the token that a device put before the arguments of an open method, from an earlier session.
    QString staleId;
    QString staleToken;

private:
    std::map<QString, QString> hashes_;
    std::map<std::pair<QString, QString>, bool> checks_;
    std::optional<QString> secret_;
    std::map<QString, std::unique_ptr<SignIns::Attempt>> attempts_;
};

} // namespace brivio::server
