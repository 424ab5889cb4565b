#pragma once

namespace brivio::server {

class Database;

/// Brings a new or an older database up to the current tables.
void migrate(Database& database);

} // namespace brivio::server
