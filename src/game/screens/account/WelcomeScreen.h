#pragma once

#include "game/screens/HeadedScreen.h"

namespace brivio {

/// The three ways in: Facebook, a new account, or a username and a password.
class WelcomeScreen : public LayoutScreen {
private:
    void initialize() override;
};

} // namespace brivio
