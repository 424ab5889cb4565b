#pragma once

#include "game/screens/managers/ScreenManager.h"

namespace brivio {

/// The debug test screen, alone.
class TestScreenManager : public ScreenManager {
public:
    static constexpr auto CLASS_NAME = "TestScreenManager";

    TestScreenManager()
        : ScreenManager(CLASS_NAME)
    {
        addScreen({Screens::TEST_SCREEN});
    }
};

} // namespace brivio
