#pragma once

#include "platform/amf/Value.h"

namespace brivio {

enum class AnalyticsEventType {
    TRACK,
    PEOPLE_SET,
    PEOPLE_INCREMENT,
    PEOPLE_UNION,
    PEOPLE_UNSET,
    IDENTIFY,
    /// An identity that lasts until the next IDENTIFY and is not stored, so that a quit cannot leave it in force.
    IMPERSONATE,
    REGISTER,
    UNREGISTER_ALL,
    GET_CONVERSION_DATA,
};

/// Sends analytics operations one at a time and in order, each again and again until it succeeds.
class MixpanelHandler {
public:
    /// Seconds.
    static constexpr int RETRY_DELAY = 2;

    static void init();
    /// Only TRACK has a name. Before init() nothing is queued.
    static void logEvent(AnalyticsEventType type, const QString& name = {}, const amf::Value& data = amf::Map());
    /// Empty before init().
    [[nodiscard]] static QString getDistinctId();
};

} // namespace brivio
