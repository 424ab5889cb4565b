#pragma once

#include "game/model/BackendError.h"

namespace brivio {

class OfferwallTutorial {
public:
    [[nodiscard]] static bool canStartTutorial();
    static void start(Callback onComplete);
};

} // namespace brivio
