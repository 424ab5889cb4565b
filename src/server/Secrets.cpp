/*
 * Makes random tokens, token hashes, message signatures and password hashes with libsodium, and
 * hands them out as text. Each of these operations first goes through requireSodium, so no caller
 * has to prepare the library. The only state shared between calls is that one start and the count
 * of password work.
 */
#include "server/Secrets.h"

#include "platform/runtime/Guard.h"

#include <sodium.h>

#include <array>
#include <atomic>

namespace brivio::server::secrets {

namespace {

void requireSodium()
{
    // A static local is set once even when several threads arrive together. sodium_init gives 1
    // when the library was already started, so only a negative result is a failure.
    static const bool isReady = sodium_init() >= 0;
    if (!isReady)
        throw runtime::Error("The cryptography library could not start.");
}

/// Hashes made and checked, for the tests that count them.
std::atomic<std::int64_t> passwordWork = 0;

} // namespace

QString newToken(int bytes)
{
    requireSodium();
    // The bytes may start uninitialised because the next line overwrites them all. Each becomes
    // two digits: 32 bytes make a token of 64 characters.
    QByteArray token(bytes, Qt::Uninitialized);
    randombytes_buf(token.data(), token.size());
    return token.toHex();
}

QString tokenHash(const QString& token)
{
    requireSodium();
    const QByteArray bytes = token.toUtf8();
    QByteArray hash(crypto_generichash_BYTES, Qt::Uninitialized);
    // Without key or salt the same token gives the same hash each time, so a stored hash can be
    // compared with a fresh one.
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), nullptr, 0);
    return hash.toHex();
}

QString signature(const QString& secret, const QString& message)
{
    requireSodium();
    const QByteArray key = secret.toUtf8();
    const QByteArray bytes = message.toUtf8();
    crypto_auth_hmacsha256_state state;
    // The init, update and final steps accept a key of any length, where the one-call form expects
    // exactly 32 bytes.
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.constData()), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    QByteArray mac(crypto_auth_hmacsha256_BYTES, Qt::Uninitialized);
    crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(mac.data()));
    return mac.toHex();
}

bool areEqual(const QString& one, const QString& other)
{
    // Hashing both sides first gives two strings of equal length, so the comparison below can use
    // the first one's size without reading past the second.
    const QByteArray first = tokenHash(one).toLatin1();
    const QByteArray second = tokenHash(other).toLatin1();
    return sodium_memcmp(first.constData(), second.constData(), first.size()) == 0;
}

QString passwordHash(const QString& password, HashCost cost)
{
    requireSodium();
    const bool isCheap = cost == HashCost::Cheap;
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    ++passwordWork;
    // Writes a zero-terminated string that holds a fresh random salt and the cost beside the hash.
    // Two hashes of one password therefore differ, and only passwordMatches can check them.
    if (crypto_pwhash_str(hash.data(), bytes.constData(), bytes.size(),
                          isCheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          isCheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw runtime::Error("Not enough memory to hash a password.");
    return hash.data();
}

bool passwordMatches(const QString& password, const QString& hash)
{
    requireSodium();
    const QByteArray bytes = password.toUtf8();
    ++passwordWork;
    // Salt and cost are read back from the stored string, so cheap and normal hashes are checked
    // alike, without a cost parameter.
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

std::int64_t passwordHashesMade()
{
    return passwordWork;
}

} // namespace brivio::server::secrets
