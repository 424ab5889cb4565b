#pragma once

#include "game/analytics/AnalyticsEvent.h"
#include "game/model/Player.h"

namespace brivio {

class Analytics {
public:
    static void logGlobalEvent(const QString& name, const amf::Map& properties = {});
    static void enabledPushes();
    static void disabledPushes(const RefList<PlayerDevice>& remainingDevices);
};

} // namespace brivio
