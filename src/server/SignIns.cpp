#include "server/SignIns.h"

#include "server/Refusal.h"

namespace brivio::server {

namespace {

/// Wrong passwords before the first wait: for one account, and for one address, behind which may be many players.
constexpr int freeTriesOfAccount = 5;
constexpr int freeTriesOfAddress = 30;
constexpr std::chrono::seconds firstWait{1};
constexpr std::chrono::minutes longestWait{15};
constexpr std::chrono::hours memory{1};
/// Accounts and addresses counted at most, before the quiet ones are forgotten early.
constexpr std::size_t mostTallies = 100'000;
constexpr std::chrono::seconds heldAnswer{1};

} // namespace

SignIns::Attempt::Attempt(SignIns& owner, QString account, QString address)
    : owner_(&owner)
    , account_(std::move(account))
    , address_(std::move(address))
{
}

SignIns::Attempt::~Attempt()
{
    const std::scoped_lock lock(owner_->mutex_);
    end(owner_->accounts_, account_);
    end(owner_->addresses_, address_);
}

void SignIns::Attempt::failed(runtime::Date now)
{
    const std::scoped_lock lock(owner_->mutex_);
    if (std::exchange(isTold_, true))
        return;
    fail(owner_->accounts_, account_, freeTriesOfAccount, now);
    fail(owner_->addresses_, address_, freeTriesOfAddress, now);
}

void SignIns::Attempt::succeeded()
{
    const std::scoped_lock lock(owner_->mutex_);
    if (std::exchange(isTold_, true))
        return;
    // The address keeps its count: knowing one password says nothing of the others tried from there.
    if (const auto found = owner_->accounts_.find(account_); found != owner_->accounts_.end())
        found->second.failures = 0;
}

std::unique_ptr<SignIns::Attempt> SignIns::begin(const QString& account, const QString& address, runtime::Date now)
{
    const std::scoped_lock lock(mutex_);
    forget(now);
    Tally& ofAccount = accounts_[account];
    Tally& ofAddress = addresses_[address];
    const qint64 seconds = std::max(wait(ofAccount, freeTriesOfAccount, now), wait(ofAddress, freeTriesOfAddress, now));
    if (seconds > 0) {
        Refusal refusal(BackendError::REQUEST_NOT_ALLOWED, static_cast<int>(seconds));
        // A loop of guesses then makes one a second at most on each connection, whatever the wait.
        refusal.answerAfter = heldAnswer;
        throw refusal;
    }
    ++ofAccount.trying;
    ++ofAddress.trying;
    return std::make_unique<Attempt>(*this, account, address);
}

qint64 SignIns::wait(const Tally& tally, int freeTries, runtime::Date now)
{
    // Tries under way count as wrong until they are told, or a crowd of them at once would all pass.
    if (tally.failures + tally.trying < freeTries)
        return 0;
    if (tally.trying > 0)
        return std::chrono::ceil<std::chrono::seconds>(std::max<runtime::Millis>(tally.heldUntil - now, firstWait))
            .count();
    return std::max<qint64>(std::chrono::ceil<std::chrono::seconds>(tally.heldUntil - now).count(), 0);
}

void SignIns::fail(Tallies& tallies, const QString& key, int freeTries, runtime::Date now)
{
    Tally& tally = tallies[key];
    ++tally.failures;
    tally.lastFailure = now;
    if (tally.failures < freeTries)
        return;
    // Doubles with each wrong password past the free ones.
    const int doublings = std::min(tally.failures - freeTries, 10);
    tally.heldUntil = now + std::min<runtime::Millis>(firstWait * (1 << doublings), longestWait);
}

void SignIns::end(Tallies& tallies, const QString& key)
{
    const auto found = tallies.find(key);
    if (found == tallies.end())
        return;
    --found->second.trying;
    if (found->second.failures == 0 && found->second.trying == 0)
        tallies.erase(found);
}

void SignIns::forget(runtime::Date now)
{
    const bool isCrowded = accounts_.size() + addresses_.size() > mostTallies;
    if (now - lastForgotten_ < (isCrowded ? std::chrono::seconds(1) : std::chrono::minutes(1)))
        return;
    lastForgotten_ = now;
    for (Tallies* tallies : {&accounts_, &addresses_}) {
        // Past the bound, only those that must still wait are kept.
        std::erase_if(*tallies, [&](const auto& entry) {
            return entry.second.trying == 0 && now > entry.second.heldUntil
                && (isCrowded || now - entry.second.lastFailure > memory);
        });
    }
}

} // namespace brivio::server
