#pragma once

#include "game/screens/HeadedScreen.h"
#include "game/screens/ScreenInputs.h"

namespace brivio {

/// Shows the server's message, and asks every few seconds whether the maintenance is over.
class MaintenanceScreen : public HeadedScreen, public MaintenanceInputs {
public:
    MaintenanceScreen();

private:
    void initialize() override;
    void arrange() override;
    void transitionComplete() override;

    ui::ControlPtr mascot_;
    ui::ControlPtr plate_;
    ui::ObjectPtr message_;
    ui::ObjectPtr waiting_;
};

} // namespace brivio
