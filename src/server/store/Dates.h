#pragma once

#include "server/Context.h"

namespace brivio::server::dates {

/// The latest moment that the stored rows say has passed: a session's use, a sign-in, a call applied, a player or a
/// game made or changed, a message sent. Nothing when there is none.
[[nodiscard]] std::optional<Date> latestNoted(Database& database);

/// Brings what is stored in the future back by `gap`, the time by which the latest moment noted lies ahead of now:
/// every date after now (the moments noted, and those things fall due or expire at: regenerations, locks, queued
/// work), and the weeks in progress after now's to now's. So nothing that was dated by a clock that ran ahead lasts
/// longer than it would have from now.
void bringBack(Context& context, Millis gap);

} // namespace brivio::server::dates
