/*
 * Limits uses by a draining level for each key. use() drains the level, checks it together with
 * the uses still held, and hands out a Use; when that ends, its hold is dropped and, if keep() was
 * called, the level rises by one. One mutex guards all levels.
 */
#include "server/Quota.h"

namespace brivio::server {

namespace {

/// Keys kept at most: past it, a key not yet counted is refused until the quiet ones are forgotten.
constexpr std::size_t mostKeys = 100'000;

} // namespace

Quota::Use::Use(Quota& owner, QString key)
    : owner_(&owner)
    , key_(std::move(key))
{
}

// Takes the owner's lock, so the Quota must outlive its uses.
Quota::Use::~Use()
{
    const std::scoped_lock lock(owner_->mutex_);
    const auto found = owner_->levels_.find(key_);
    if (found == owner_->levels_.end())
        return;
    --found->second.held;
    if (isKept_)
        found->second.filled += 1;
}

void Quota::Use::keep()
{
    isKept_ = true;
}

Quota::Quota(int most, runtime::Millis window)
    : most_(most)
    , window_(window)
{
}

std::unique_ptr<Quota::Use> Quota::use(const QString& key, runtime::Date now)
{
    const std::scoped_lock lock(mutex_);
    forget(now);
    if (levels_.size() >= mostKeys && !levels_.contains(key))
        return nullptr;
    Level& level = levels_[key];
    drain(level, now);
    // Held uses count in full: with a limit of 3, a level of 1.5 and one held, 3.5 is refused. The
    // tiny margin absorbs rounding from the drains.
    if (level.filled + level.held + 1 > most_ + 1e-9)
        return nullptr;
    ++level.held;
    return std::make_unique<Use>(*this, key);
}

void Quota::drain(Level& level, runtime::Date now) const
{
    // A clock that steps back drains nothing.
    const double passed = static_cast<double>(std::max(now - level.at, runtime::Millis(0)).count());
    // The full limit drains in one window: at 3 an hour, 20 minutes take off 1.
    level.filled = std::max(0.0, level.filled - passed * most_ / static_cast<double>(window_.count()));
    level.at = now;
}

void Quota::forget(runtime::Date now)
{
    const bool isCrowded = levels_.size() >= mostKeys;
    // Each sweep visits every key, so it runs at most once a minute, or once a second when the map
    // is full and new keys are being refused.
    if (now - lastForgotten_ < (isCrowded ? std::chrono::seconds(1) : std::chrono::minutes(1)))
        return;
    lastForgotten_ = now;
    for (auto entry = levels_.begin(); entry != levels_.end();) {
        drain(entry->second, now);
        // A key with a held use must stay, as that use looks it up when it ends.
        const bool isEmpty = entry->second.held == 0 && entry->second.filled <= 0;
        entry = isEmpty ? levels_.erase(entry) : std::next(entry);
    }
}

} // namespace brivio::server
