#pragma once

#include "game/screens/managers/ScreenManager.h"

namespace brivio {

class HomeScreenManager : public ScreenManager {
public:
    HomeScreenManager();
};

} // namespace brivio
