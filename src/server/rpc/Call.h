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

    QString playerId;
    QString sessionToken;

private:
    std::map<QString, QString> hashes_;
    std::map<std::pair<QString, QString>, bool> checks_;
    std::optional<QString> secret_;
};

} // namespace brivio::server
