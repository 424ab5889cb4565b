/*
 * Keeps four cached lists: the achievement definitions, the player's completions, the progress
 * counters and the queue of unlocks to celebrate. Incoming lists are merged entry by entry,
 * replacing what matches and appending the rest, so stored entries that are not mentioned survive.
 * New unlocks are filtered, sorted into the queue by rank and taken from its front one at a time.
 * Completions and the queue are separate: queueing an unlock does not record it as completed.
 */
#include "game/data/Achievements.h"

#include "game/cache/Cache.h"
#include "game/data/GameData.h"
#include "game/model/StatCriteria.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"Achievements"};

// A null definition matches nothing. The definition is captured by value, so the predicate keeps
// it alive.
auto completes(const Ref<Achievement>& definition)
{
    return [definition](const Ref<PlayerAchievement>& own) {
        return definition && definition->equivalent(own->achievement);
    };
}

// Copies both texts, so the predicate does not depend on the caller's arguments staying alive.
auto counts(const QString& criteria, const OptionalText& miscValue)
{
    return [=](const Ref<PlayerStatCriteriaProgress>& counter) { return counter->counts(criteria, miscValue); };
}

// The null checks matter beyond this filter: unlocked sorts by the definition's rank and
// getNextPending reads its id, so an entry without a definition must not enter the queue.
bool isCelebrated(const Ref<PlayerAchievement>& own)
{
    return own && own->achievement && own->achievement->criteria != StatCriteria::LOGIN_WITH_FACEBOOK
        && own->achievement->criteria != StatCriteria::FINISH_TUTORIAL;
}

} // namespace

RefList<Achievement> Achievements::achievements()
{
    return Cache::achievements.getOrCreate();
}

Ref<Achievement> Achievements::getAchievementById(const QString& id)
{
    return findFirst(achievements(), hasId(id));
}

RefList<Achievement> Achievements::getAchievementsWith(const QString& criteria, const OptionalText& miscValue)
{
    // Both must match exactly: asking without a misc value finds only achievements that have none,
    // not all those of the criteria.
    return filtered(achievements(),
                    [&](const auto& each) { return each->criteria == criteria && each->miscValue == miscValue; });
}

void Achievements::updateAchievements(const RefList<Achievement>& incoming)
{
    // A list stored twice over keeps its duplicates, and each of them is brought up to date.
    Cache::achievements.edit([&](auto& stored) {
        for (const auto& definition : incoming) {
            // Null entries are skipped. A stored definition gives way only to a newer one, so a
            // late or repeated list does not undo an update.
            if (definition)
                replaceEveryOrAppend(stored, definition, equivalentTo(definition),
                                     [&](const auto& known) { return definition->isNewerThan(*known); });
        }
    });
    logger.info("Achievements loaded.");
}

RefList<PlayerAchievement> Achievements::playerAchievements()
{
    return Cache::playerAchievements.getOrCreate();
}

Ref<PlayerAchievement> Achievements::getPlayerAchievement(const Ref<Achievement>& definition)
{
    return findFirst(playerAchievements(), completes(definition));
}

void Achievements::updatePlayerAchievements(const RefList<PlayerAchievement>& incoming)
{
    // Completions belong to a player; with nobody signed in they are dropped.
    if (!GameData::player)
        return;
    Cache::playerAchievements.edit([&](auto& stored) {
        // Matching is by the achievement and not by the record, so a second completion of the same
        // achievement replaces the first.
        for (const auto& achievement : incoming)
            replaceEveryOrAppend(stored, achievement, completes(achievement->achievement));
    });
    logger.info("Player achievements updated. ({0} new completed achievements)", incoming.size());
}

// Appends without looking for an earlier completion, so the caller must pass one that is not in
// the list yet.
void Achievements::cachePlayerAchievement(const Ref<PlayerAchievement>& achievement)
{
    Cache::playerAchievements.edit([&](auto& stored) { stored.push_back(achievement); });
}

RefList<PlayerStatCriteriaProgress> Achievements::playerAchievementsProgress()
{
    return Cache::playerAchievementsProgress.getOrCreate();
}

Ref<PlayerStatCriteriaProgress> Achievements::getProgressWith(const QString& criteria, const OptionalText& miscValue)
{
    return findFirst(playerAchievementsProgress(), counts(criteria, miscValue));
}

Ref<PlayerStatCriteriaProgress> Achievements::getProgressForAchievement(const Ref<Achievement>& definition)
{
    return getProgressWith(definition->criteria, definition->miscValue);
}

// One criteria can have several counters, told apart by their misc value, as with the themes
// chosen to play.
RefList<PlayerStatCriteriaProgress> Achievements::getProgressesWith(const QString& criteria)
{
    return filtered(playerAchievementsProgress(), [&](const auto& counter) { return counter->criteria == criteria; });
}

void Achievements::updatePlayerAchievementsProgress(const RefList<PlayerStatCriteriaProgress>& incoming)
{
    if (!GameData::player)
        return;
    Cache::playerAchievementsProgress.edit([&](auto& stored) {
        // Progress is not compared: a stored 12 becomes 9 if the incoming counter says 9.
        for (const auto& counter : incoming)
            replaceEveryOrAppend(stored, counter, counts(counter->criteria, counter->miscValue));
    });
    logger.info("Player achievements progress updated. ({0} progresses updated)", incoming.size());
}

void Achievements::cacheProgress(const Ref<PlayerStatCriteriaProgress>& counter)
{
    Cache::playerAchievementsProgress.edit(
        [&](auto& stored) { replaceOrAppend(stored, counter, counts(counter->criteria, counter->miscValue)); });
}

void Achievements::unlocked(const RefList<PlayerAchievement>& achievements)
{
    const auto celebrated = filtered(achievements, isCelebrated);
    // When nothing is left to celebrate, the cached queue is not touched.
    if (celebrated.empty())
        return;
    Cache::playerPendingAchievements.edit([&](auto& pending) {
        pending.insert(pending.end(), celebrated.begin(), celebrated.end());
        // The whole queue is sorted again, lowest rank first, and equal ranks keep their order of
        // arrival: ranks 1 and 3 joined by 2 and 3 give 1, 2, the older 3, the newer 3.
        std::ranges::stable_sort(pending, {}, [](const auto& own) { return own->achievement->rank; });
    });
    logger.info("Added {0} pending player achievement(s).", celebrated.size());
}

int Achievements::getPendingAchievementsCount()
{
    return static_cast<int>(Cache::playerPendingAchievements.getOrCreate().size());
}

Ref<PlayerAchievement> Achievements::getNextPending()
{
    // A list of its own, so its front can still be read after the shortened queue has been stored.
    const auto pending = Cache::playerPendingAchievements.getOrCreate();
    if (pending.empty())
        return nullptr;
    // From A, B, C this stores B, C and leaves A to be returned. It is off the queue before the
    // caller sees it, so it is not offered twice.
    Cache::playerPendingAchievements.put({pending.begin() + 1, pending.end()});
    // A copy, since the same record may stand among the completed ones.
    auto next = amf::shallowCopy(pending.front());
    // The copy still shares the old definition, whose id finds the current one. Only the copy's
    // pointer changes; the stored record keeps its own.
    next->achievement = getAchievementById(next->achievement->id);
    return next;
}

} // namespace brivio
