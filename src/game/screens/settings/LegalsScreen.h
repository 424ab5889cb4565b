#pragma once

#include "game/screens/HeadedScreen.h"

namespace brivio {

/// The about screen: the logo, the credits, and the ways to reach us and read our terms.
class LegalsScreen : public HeadedScreen {
public:
    static constexpr auto PRIVACY_PATH = "/confidentialite";
    static constexpr auto TERMS_OF_USE_PATH = "/utilisation";

    LegalsScreen();

private:
    void initialize() override;
};

} // namespace brivio
