#pragma once

#include "game/screens/ScreenInputs.h"
#include "game/screens/managers/ScreenManager.h"

namespace brivio {

/// The maintenance screen, which leaves by switching to another flow.
class MaintenanceScreenManager : public ScreenManager {
public:
    static constexpr auto CLASS_NAME = "MaintenanceScreenManager";

    explicit MaintenanceScreenManager(const QString& message)
        : ScreenManager(CLASS_NAME)
    {
        addScreen({Screens::MAINTENANCE_SCREEN, withData(MaintenanceInputs{message})});
    }
};

} // namespace brivio
