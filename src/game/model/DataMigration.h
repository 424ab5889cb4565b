#pragma once

#include "game/model/Types.h"

namespace brivio::data_migration {

// Bring records that an older version has stored into the current form. A second run changes nothing.

void migrateTo_1_18(ChallengeGame& game);
/// Also migrates the earlier games of the match.
void migrateTo_2_0(HeadsUpGame& game);

} // namespace brivio::data_migration
