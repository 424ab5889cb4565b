#include "server/Secrets.h"

#include "platform/runtime/Guard.h"

#include <sodium.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace brivio::server::secrets {

namespace {

void requireSodium()
{
    static const bool isReady = sodium_init() >= 0;
    if (!isReady)
        throw runtime::Error("The cryptography library could not start.");
}

/// A password's hash takes a core and 64 MiB for tens of milliseconds. So many at a time in the whole process, and the
/// other cores stay with play however many players sign in at once. Those who wait take turns by queue: each queue
/// (an account's, an address's) has one hash in turn at a time, so a flood of tries in one queue leaves the others
/// their usual wait.
class Hashers {
public:
    Hashers() { free_ = std::max(2, static_cast<int>(std::thread::hardware_concurrency() / 4)); }

    /// Holds a slot from construction to destruction.
    class Slot {
    public:
        explicit Slot(const QString& queue) { hashers().acquire(queue); }
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        ~Slot() { hashers().release(); }
    };

private:
    struct Waiter {
        std::condition_variable woken;
        bool isServed = false;
    };

    static Hashers& hashers()
    {
        static Hashers all;
        return all;
    }

    void acquire(const QString& queue)
    {
        std::unique_lock lock(mutex_);
        if (free_ > 0 && turns_.empty()) {
            --free_;
            return;
        }
        Waiter waiter;
        auto& waiting = waiting_[queue];
        if (waiting.empty())
            turns_.push_back(queue);
        waiting.push_back(&waiter);
        waiter.woken.wait(lock, [&] { return waiter.isServed; });
    }

    void release()
    {
        const std::scoped_lock lock(mutex_);
        if (turns_.empty()) {
            ++free_;
            return;
        }
        const QString queue = turns_.front();
        turns_.pop_front();
        auto& waiting = waiting_[queue];
        Waiter* next = waiting.front();
        waiting.pop_front();
        if (waiting.empty())
            waiting_.erase(queue);
        else
            turns_.push_back(queue);
        next->isServed = true;
        next->woken.notify_one();
    }

    std::mutex mutex_;
    int free_ = 0;
    /// The queues that have someone waiting, in the order of their turns.
    std::deque<QString> turns_;
    std::map<QString, std::deque<Waiter*>> waiting_;
};

} // namespace

QString newToken(int bytes)
{
    requireSodium();
    QByteArray token(bytes, Qt::Uninitialized);
    randombytes_buf(token.data(), token.size());
    return token.toHex();
}

QString tokenHash(const QString& token)
{
    requireSodium();
    const QByteArray bytes = token.toUtf8();
    QByteArray hash(crypto_generichash_BYTES, Qt::Uninitialized);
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
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.constData()), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    QByteArray mac(crypto_auth_hmacsha256_BYTES, Qt::Uninitialized);
    crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(mac.data()));
    return mac.toHex();
}

bool areEqual(const QString& one, const QString& other)
{
    const QByteArray first = tokenHash(one).toLatin1();
    const QByteArray second = tokenHash(other).toLatin1();
    return sodium_memcmp(first.constData(), second.constData(), first.size()) == 0;
}

QString passwordHash(const QString& password, HashCost cost, const QString& queue)
{
    requireSodium();
    const bool isCheap = cost == HashCost::Cheap;
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const Hashers::Slot slot(queue);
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
    // Every try at one account checks against the same hash, and so waits in the same queue.
    const Hashers::Slot slot(hash);
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

} // namespace brivio::server::secrets
