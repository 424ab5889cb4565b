#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// Install attribution: which campaign brought this installation, and what it has been worth.
class ConversionTracking {
public:
    /// Until then no event is reported.
    static void init(const QString& appUserId);

    /// Calls back once the data is cached, whatever the service answers. It is asked once for the installation.
    static void getConversionData(Callback callback);
    /// Those of the two that the cached data has, under these names.
    [[nodiscard]] static amf::Map sourceAndCampaignAs(const QString& sourceName, const QString& campaignName);

    static void sendTurnPlayedEventIfNeeded();
    static void sendClickEvent();
};

} // namespace brivio
