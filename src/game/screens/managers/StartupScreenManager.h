#pragma once

#include "game/model/Types.h"
#include "game/screens/managers/ScreenManager.h"

namespace brivio {

/// After an automatic sign-in: home, by way of the username screen for a player who has none.
class StartupScreenManager : public ScreenManager {
public:
    static constexpr auto CLASS_NAME = "StartupScreenManager";

    explicit StartupScreenManager(const Ref<Player>& player);
};

} // namespace brivio
