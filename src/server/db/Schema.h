#pragma once

namespace brivio::server {

class Database;

/// Brings a new or an older database up to the current tables.
void migrate(Database& database);
/// Whether the tables are those of this version, so that a server that cannot write may still serve them.
[[nodiscard]] bool isMigrated(Database& database);

} // namespace brivio::server
