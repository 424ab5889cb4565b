/*
 * Keeps each hash and check of a call as an entry that starts empty and is filled once. When
 * hashing comes later, asking for an empty entry throws; work then fills it, and the next run of
 * the call finds the result.
 */
#include "server/rpc/CallMemory.h"

namespace brivio::server {

namespace {

std::vector<bool> check(const CallMemory::Checks& checks)
{
    std::vector<bool> matches;
    for (const auto& [password, hash] : checks)
        matches.push_back(secrets::passwordMatches(password, hash));
    return matches;
}

} // namespace

QString CallMemory::passwordHash(const QString& password, secrets::HashCost cost)
{
    // The entry made here outlasts the throw below: an empty one tells work what to make.
    auto& known = hashes_[password];
    if (!known && hashing_ == Hashing::Later) {
        cost_ = cost;
        stop();
    }
    if (!known)
        known = secrets::passwordHash(password, cost);
    return *known;
}

std::vector<bool> CallMemory::passwordsMatch(const Checks& checks)
{
    auto& known = checks_[checks];
    if (!known && hashing_ == Hashing::Later)
        stop();
    if (!known)
        known = check(checks);
    return *known;
}

void CallMemory::waitIn(HashTurn turn, const QString& queue)
{
    if (!queue_.isEmpty())
        return;
    turn_ = turn;
    queue_ = queue;
}

// Filled entries are skipped, so a call that stops twice pays for each hash once.
void CallMemory::work()
{
    for (auto& [password, hash] : hashes_) {
        if (!hash)
            hash = secrets::passwordHash(password, cost_);
    }
    for (auto& [checks, matches] : checks_) {
        if (!matches)
            matches = check(checks);
    }
}

void CallMemory::end()
{
    attempts.clear();
    uses.clear();
}

} // namespace brivio::server
