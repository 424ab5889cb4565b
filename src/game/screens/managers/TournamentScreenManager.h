#pragma once

#include "game/model/Types.h"
#include "game/screens/managers/ScreenManager.h"

namespace brivio {

class TournamentScreenManager : public ScreenManager {
public:
    explicit TournamentScreenManager(const Ref<TournamentGame>& game);
};

} // namespace brivio
