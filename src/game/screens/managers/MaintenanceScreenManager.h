#pragma once

#include "game/screens/managers/ScreenManager.h"

namespace brivio {

class MaintenanceScreenManager : public ScreenManager {
public:
    explicit MaintenanceScreenManager(const QString& message);
};

} // namespace brivio
