#pragma once

#include "platform/amf/Value.h"

namespace brivio {

/// Brings what older versions have stored into the current layout.
class CacheMigration {
public:
    static void run();

private:
    static void migrateChallenges(const amf::Map& oldValues);
    static void renameLegacyKeys(amf::Map& oldValues);
    /// Returns whether every moved value has reached the device.
    static bool moveToEntries(const amf::Map& oldValues);
    static void migrateHeadsUps();
};

} // namespace brivio
