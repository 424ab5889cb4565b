#pragma once

#include <QString>

namespace brivio::server::secrets {

/// Cheap hashes are for tests, which sign up many players.
enum class HashCost { Normal, Cheap };

/// That many unpredictable bytes, as hexadecimal digits.
[[nodiscard]] QString newToken(int bytes = 32);
/// What is stored in place of a token.
[[nodiscard]] QString tokenHash(const QString& token);
/// A message's HMAC-SHA-256 under a secret, as hexadecimal digits: only a holder of the secret can make it.
[[nodiscard]] QString signature(const QString& secret, const QString& message);
/// Takes the same time wherever the two differ.
[[nodiscard]] bool areEqual(const QString& one, const QString& other);

/// Each takes a core and 64 MiB for tens of milliseconds: call them outside any lock, and where a request waiting for
/// them holds no thread that others need.
[[nodiscard]] QString passwordHash(const QString& password, HashCost cost);
[[nodiscard]] bool passwordMatches(const QString& password, const QString& hash);
/// How many hashes the process has made and checked.
[[nodiscard]] std::int64_t passwordHashesMade();

} // namespace brivio::server::secrets
