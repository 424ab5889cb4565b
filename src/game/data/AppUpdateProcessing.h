#pragma once

#include "game/model/AppUpdateResult.h"

namespace brivio {

// The two halves of GameData::processAppUpdate.

void storeReferenceData(const AppUpdateResult& update);
void storePlayerData(const AppUpdateWithPlayerResult& update);

} // namespace brivio
