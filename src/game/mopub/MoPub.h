#pragma once

#include "game/mopub/MoPubKeywords.h"
#include "game/utils/ExtensionLog.h"

namespace brivio {

/// The wrapper of the ad network. Where that has no native side, adverts never load and there are no identifiers.
class MoPub {
public:
    static inline ExtensionLog log{.logPrefix = "[MoPub]"};

    // Each of these two counts once a launch.
    static void init();
    static void trackConversion();

    static void setKeywords(const MoPubKeywords& keywords);

    [[nodiscard]] static double adScaleFactor();
    [[nodiscard]] static double nativeScreenWidth();
    [[nodiscard]] static double nativeScreenHeight();

    [[nodiscard]] static OptionalText getAppleIDFA();
    [[nodiscard]] static OptionalText getAndroidId();
    [[nodiscard]] static OptionalText getAndroidIMEI();
    [[nodiscard]] static OptionalText getAndroidAdvertisingId();
};

} // namespace brivio
