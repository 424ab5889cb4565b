#pragma once

#include "game/ads/natives/supersonic/SupersonicNativeAdsRequest.h"

namespace brivio {

/// The service has a project for each reward type, system and environment.
struct SupersonicProject {
    static constexpr auto REWARD_TYPE_COINS = "coins";
    static constexpr auto REWARD_TYPE_TICKETS = "tickets";
    static constexpr auto ENV_PROD = "prod";
    static constexpr auto ENV_DEV = "dev";
    static constexpr int numAdsToFetch = 20;

    QString rewardType;
    QString os;
    QString env;

    /// The deployment names it like "coins.ios.prod" or "tickets.desktop.dev".
    [[nodiscard]] QString appKey() const;
};

class SupersonicNativeAdsProvider {
public:
    SupersonicNativeAdsProvider(SupersonicDevice device, QString env);

    /// For the signed-in player. Whatever goes wrong gives an empty list.
    void fetchOfferwallAds(const QString& type, ResultCallback<NativeAds> onSuccess) const;

private:
    SupersonicDevice device_;
    QString env_;
};

} // namespace brivio
