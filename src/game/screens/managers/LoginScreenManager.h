#pragma once

#include "game/screens/managers/ScreenManager.h"

namespace brivio {

class LoginScreenManager : public ScreenManager {
public:
    LoginScreenManager();
};

} // namespace brivio
