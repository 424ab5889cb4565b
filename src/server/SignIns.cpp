#include "server/SignIns.h"

#include "server/Refusal.h"

#include <span>

namespace brivio::server {

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

constexpr int mostDoublings = 10;
constexpr std::chrono::hours memory{1};
/// Tallies kept at most, before some are forgotten early: a tenth of them, those with least to lose.
constexpr std::size_t mostTallies = 100'000;
constexpr seconds heldAnswer{1};
constexpr int standInPasswordBytes = 16;

} // namespace

// Wrong passwords before the first wait, the first wait and the longest. An address may be a household's or an
// office's, behind which many players sign in. The account as a whole only ever waits a second, so that guesses from
// elsewhere slow its owner down at most that much.
const SignIns::Rule SignIns::forPair{5, seconds(1), minutes(15)};
const SignIns::Rule SignIns::forAddress{30, seconds(1), minutes(15)};
const SignIns::Rule SignIns::forAccount{5, seconds(1), seconds(1)};

SignIns::Attempt::Attempt(SignIns& owner, QString account, QString address)
    : owner_(&owner)
    , account_(std::move(account))
    , address_(std::move(address))
{
}

SignIns::Attempt::~Attempt()
{
    const std::scoped_lock lock(owner_->mutex_);
    end(owner_->pairs_, pairKey(account_, address_));
    end(owner_->addresses_, address_);
    end(owner_->accounts_, account_);
}

void SignIns::Attempt::failed(runtime::Date now)
{
    const std::scoped_lock lock(owner_->mutex_);
    if (std::exchange(isTold_, true))
        return;
    fail(owner_->pairs_[pairKey(account_, address_)], forPair, now);
    fail(owner_->addresses_[address_], forAddress, now);
    fail(owner_->accounts_[account_], forAccount, now);
}

void SignIns::Attempt::succeeded()
{
    const std::scoped_lock lock(owner_->mutex_);
    if (std::exchange(isTold_, true))
        return;
    // The address keeps its count: knowing one password says nothing of the others tried from there.
    for (Tally* tally : {&owner_->pairs_[pairKey(account_, address_)], &owner_->accounts_[account_]})
        *tally = {.trying = tally->trying};
}

SignIns::SignIns(secrets::HashCost cost)
    : standInHash_(secrets::passwordHash(secrets::newToken(standInPasswordBytes), cost))
{
}

std::unique_ptr<SignIns::Attempt> SignIns::begin(const QString& account, const QString& address, bool isKnownPlace,
                                                 runtime::Date now)
{
    const std::scoped_lock lock(mutex_);
    forget(now);
    const QString pair = pairKey(account, address);
    // A refused try is looked up only, so that a flood of them leaves nothing behind.
    const qint64 seconds = isKnownPlace
        ? 0
        : std::max({wait(find(pairs_, pair), forPair, now), wait(find(addresses_, address), forAddress, now),
                    wait(find(accounts_, account), forAccount, now)});
    if (seconds > 0) {
        Refusal refusal(BackendError::REQUEST_NOT_ALLOWED, static_cast<int>(seconds));
        // A loop of guesses then makes one a second at most on each connection, whatever the wait.
        refusal.answerAfter = heldAnswer;
        throw refusal;
    }
    ++pairs_[pair].trying;
    ++addresses_[address].trying;
    ++accounts_[account].trying;
    return std::make_unique<Attempt>(*this, account, address);
}

std::size_t SignIns::tallies()
{
    const std::scoped_lock lock(mutex_);
    return pairs_.size() + addresses_.size() + accounts_.size();
}

const SignIns::Tally& SignIns::find(const Tallies& tallies, const QString& key)
{
    static const Tally none;
    const auto found = tallies.find(key);
    return found == tallies.end() ? none : found->second;
}

qint64 SignIns::wait(const Tally& tally, const Rule& rule, runtime::Date now)
{
    // Tries under way count as wrong until they are told, or a crowd of them at once would all pass.
    if (tally.failures + tally.trying < rule.freeTries)
        return 0;
    const runtime::Millis left = std::max(tally.lastFailure + tally.held - now, runtime::Millis(0));
    const runtime::Millis due = tally.trying > 0 ? std::max(left, rule.firstWait) : left;
    return std::chrono::ceil<std::chrono::seconds>(due).count();
}

void SignIns::fail(Tally& tally, const Rule& rule, runtime::Date now)
{
    ++tally.failures;
    tally.lastFailure = now;
    if (tally.failures < rule.freeTries)
        return;
    // Doubles with each wrong password past the free ones.
    const int doublings = std::min(tally.failures - rule.freeTries, mostDoublings);
    tally.held = std::min(rule.firstWait * (1 << doublings), rule.longestWait);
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

QString SignIns::pairKey(const QString& account, const QString& address)
{
    return account + '\n' + address;
}

bool SignIns::mayGrow(const Tally& tally, const Rule& rule)
{
    return tally.failures >= rule.freeTries && tally.failures - rule.freeTries < mostDoublings
        && tally.held < rule.longestWait;
}

void SignIns::forget(runtime::Date now)
{
    const auto count = [this] { return pairs_.size() + addresses_.size() + accounts_.size(); };
    const bool isCrowded = count() > mostTallies;
    if (now - lastForgotten_ < (isCrowded ? seconds(1) : minutes(1)))
        return;
    lastForgotten_ = now;
    const auto isIdle = [&](const Tally& tally) { return tally.trying == 0 && now > tally.lastFailure + tally.held; };
    for (Tallies* tallies : {&pairs_, &addresses_, &accounts_}) {
        std::erase_if(*tallies, [&](const auto& entry) {
            return isIdle(entry.second) && now - entry.second.lastFailure > memory;
        });
    }
    if (count() > mostTallies)
        forgetEarly(now, count() - mostTallies * 9 / 10);
}

void SignIns::forgetEarly(runtime::Date now, std::size_t excess)
{
    struct Candidate {
        Tallies* tallies;
        Tallies::iterator entry;
        /// Those that hold no one go first, then those whose hold has passed and can grow no longer; the oldest first.
        bool holds;
        runtime::Date lastFailure;
    };
    std::vector<Candidate> candidates;
    for (const auto& [tallies, rule] :
         {std::pair{&pairs_, &forPair}, std::pair{&addresses_, &forAddress}, std::pair{&accounts_, &forAccount}}) {
        for (auto entry = tallies->begin(); entry != tallies->end(); ++entry) {
            const Tally& tally = entry->second;
            const bool holds = tally.failures >= rule->freeTries;
            // A hold that may still double is what stands between a guesser and the password: it is never forgotten
            // early, and each costs a guesser several hashes.
            if (tally.trying == 0 && (!holds || (!mayGrow(tally, *rule) && now > tally.lastFailure + tally.held)))
                candidates.push_back({tallies, entry, holds, tally.lastFailure});
        }
    }
    excess = std::min(excess, candidates.size());
    std::ranges::partial_sort(
        candidates, candidates.begin() + static_cast<std::ptrdiff_t>(excess), std::less{},
        [](const Candidate& candidate) { return std::pair(candidate.holds, candidate.lastFailure); });
    for (const Candidate& candidate : std::span(candidates).first(excess))
        candidate.tallies->erase(candidate.entry);
}

} // namespace brivio::server
