#pragma once

#include "platform/runtime/EventDispatcher.h"

namespace brivio {

/// The events of banners and interstitials. The present native side never leads to a will-close, an expiry or a cancel.
struct MoPubEvent {
    static constexpr runtime::EventType<> AD_LOADED{"MoPubEvent.AD_LOADED"};
    static constexpr runtime::EventType<> AD_FAILED_TO_LOAD{"MoPubEvent.AD_FAILED_TO_LOAD"};
    static constexpr runtime::EventType<> AD_WILL_CLOSED{"MoPubEvent.AD_WILL_CLOSED"};
    static constexpr runtime::EventType<> AD_CLOSED{"MoPubEvent.AD_CLOSED"};
    static constexpr runtime::EventType<> BANNER_CLICKED{"MoPubEvent.BANNER_CLICKED"};
    static constexpr runtime::EventType<> INTERSTITIAL_SHOWN{"MoPubEvent.INTERSTITIAL_SHOWN"};
    static constexpr runtime::EventType<> INTERSTITIAL_EXPIRED{"MoPubEvent.INTERSTITIAL_EXPIRED"};
    static constexpr runtime::EventType<> INTERSTITIAL_CANCELLED{"MoPubEvent.INTERSTITIAL_CANCELLED"};
    static constexpr runtime::EventType<> INTERSTITIAL_CLICKED{"MoPubEvent.INTERSTITIAL_CLICKED"};
};

} // namespace brivio
