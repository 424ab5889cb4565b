/*
 * Converts legacy data at launch, in a fixed order. Challenge games are migrated and old keys
 * renamed inside the single old store, then its values are moved into the entries' own stores, and
 * last the heads-up games are migrated there. Records are changed in place through their
 * references, so lists need not be written back to their maps.
 */
#include "game/cache/CacheMigration.h"

#include "game/cache/Cache.h"
#include "game/model/ChallengeGame.h"
#include "game/model/DataMigration.h"
#include "game/model/HeadsUpGame.h"
#include "platform/runtime/LocalStore.h"

namespace brivio {

namespace {

// Items that are not a T are skipped, and a value that is not a Vector gives an empty list.
template<class T>
RefList<T> recordsIn(const amf::Value& list)
{
    RefList<T> records;
    if (list.type() != amf::Value::Type::Vector)
        return records;
    for (const auto& item : list.asList()) {
        if (auto record = item.record<T>())
            records.push_back(std::move(record));
    }
    return records;
}

/// The current key and value of a legacy entry; a null value for one that is dropped.
std::pair<QString, amf::Value> renamed(const QString& key, const amf::Value& value)
{
    if (key == "CredentialsCache")
        return {Cache::credentials.getEntryName(), value["player"]};
    if (key == "lastUsedVersion")
        return {Cache::lastUsedVersion.getEntryName(), value};
    if (key == "Cache_LaunchCount_")
        return {Cache::launchCount.getEntryName(), value};

    const std::pair<QString, const CacheManager*> perPlayerPrefixes[] = {
        {"Cache_FB_LikeAlertDisplay_", &Cache::likeAlertDisplay},
        {"Cache_GameModesBtnClicks_", &Cache::gameModesBtnClicks},
    };
    for (const auto& [prefix, entry] : perPlayerPrefixes) {
        // A key that is only the prefix has no player id, for which getEntryName() would throw.
        // Cache_GameModesBtnClicks_42 becomes $AnalyticsGameModesBtnClicks_$PID$_42.
        if (key.startsWith(prefix) && key != prefix)
            return {entry->getEntryName(key.sliced(prefix.size())), value};
    }
    return {};
}

} // namespace

void CacheMigration::run()
{
    auto& oldStore = CacheManager::getOldSo();
    migrateChallenges(oldStore.data());
    renameLegacyKeys(oldStore.data());
    // An old store that stays would be moved again at the next launch, over newer entries: clear() writes an empty
    // one where the device keeps the file, and only a device that refuses both leaves it, as the log says.
    if (oldStore.data().contains(Cache::achievements.getEntryName()) && moveToEntries(oldStore.data()))
        std::ignore = oldStore.clear();
    // Runs after the move, so that games which have just left the old store are included.
    migrateHeadsUps();
}

void CacheMigration::migrateChallenges(const amf::Map& oldValues)
{
    for (const auto& [key, list] : oldValues) {
        // mid(1) skips the leading $, so $ChallengesList_$PID$_42 matches.
        if (!key.mid(1).startsWith("ChallengesList_") && !key.mid(1).startsWith("PlayerChallenges_"))
            continue;
        for (const auto& game : recordsIn<ChallengeGame>(list))
            data_migration::migrateTo_1_18(*game);
    }
}

void CacheMigration::renameLegacyKeys(amf::Map& oldValues)
{
    amf::Map current;
    for (const auto& [key, value] : oldValues) {
        // emplace() does not overwrite while the assignment below does, so a renamed legacy value
        // wins over one already under the current key, whichever comes first.
        if (key.startsWith(CacheManager::ENTRY_PREFIX))
            current.emplace(key, value);
        else if (const auto [newKey, newValue] = renamed(key, value); !newValue.isNull())
            current[newKey] = newValue;
    }
    oldValues = std::move(current);
}

bool CacheMigration::moveToEntries(const amf::Map& oldValues)
{
    bool isWritten = true;
    for (auto* entry : CacheManager::instances()) {
        for (const auto& [key, value] : oldValues) {
            if (entry->ownsKey(key))
                entry->write(key, value);
        }
        // flush() stands first so that each entry is flushed even after another has failed; with
        // the operands swapped, one failure would skip the rest. The old store is cleared only if
        // all succeed.
        isWritten = entry->flush() && isWritten;
    }
    return isWritten;
}

void CacheMigration::migrateHeadsUps()
{
    // Reads the whole store rather than get(), which covers every player and needs none signed in.
    // It marks nothing as changed, so the result reaches the device only with a later write to the
    // entry.
    for (const auto& [key, list] : Cache::headsUps.store().data()) {
        for (const auto& game : recordsIn<HeadsUpGame>(list))
            data_migration::migrateTo_2_0(*game);
    }
    for (const auto& [key, list] : Cache::turns.store().data()) {
        for (const auto& turn : recordsIn<HeadsUpTurn>(list)) {
            // A turn may come without a game.
            if (turn->game)
                data_migration::migrateTo_2_0(*turn->game);
        }
    }
}

} // namespace brivio
