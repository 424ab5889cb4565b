#pragma once

namespace brivio {

struct AnalyticsEvent {
    static constexpr auto NOTIF_CLICK = "$campaign_open";
};

} // namespace brivio
