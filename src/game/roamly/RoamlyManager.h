#pragma once

#include "game/model/Types.h"

namespace brivio {

class RoamlyManager {
public:
    static void init();
    static void updateAcquaintances();
    [[nodiscard]] static bool isAcquaintance(const Ref<Player>& player);
    static void openUserProfile(const Ref<Player>& player);
};

} // namespace brivio
