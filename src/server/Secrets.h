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

/// These two take their turn with the other threads that hash, in a queue of their own beside the others' (a new
/// hash in the one named, a check in that of its hash): call them outside any lock.
[[nodiscard]] QString passwordHash(const QString& password, HashCost cost, const QString& queue);
[[nodiscard]] bool passwordMatches(const QString& password, const QString& hash);

} // namespace brivio::server::secrets
