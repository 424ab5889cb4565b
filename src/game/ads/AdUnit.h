#pragma once

#include <QString>
#include <vector>

namespace brivio {

struct MopubAdUnit {
    static constexpr auto DEV = "DEV";
    static constexpr auto PROD = "PROD";
    static constexpr auto TEST = "TEST";
    static constexpr auto FRENCH = "FRENCH";
    static constexpr auto INTERNATIONAL = "INTERNATIONAL";
    static constexpr auto INTERSTITIAL_GAME = "INTERSTITIAL_GAME";
    static constexpr auto INTERSTITIAL_INCENTIVE = "INTERSTITIAL_INCENTIVE";
    static constexpr auto BANNER_HOME = "BANNER_HOME";
    static constexpr auto IOS = "IOS";
    static constexpr auto ANDROID = "ANDROID";
    static constexpr auto PHONE = "PHONE";
    static constexpr auto TABLET = "TABLET";

    QString id;
    QString environment;
    QString adsType;
    QString platform;
    QString deviceType;
    QString appType;

    /// What the deployment calls its id, such as "PROD.BANNER_HOME.IOS.PHONE.FRENCH". Outside production the regions
    /// share an id, and the name leaves the region out.
    [[nodiscard]] QString settingName() const;
};

/// The ad network's units for this build and this device.
class AdUnit {
public:
    static void init();
    /// Empty when there is none, as for the rewarded video among the test units.
    [[nodiscard]] static QString getAdUnitIdForAdsType(const QString& adsType);

private:
    static inline std::vector<MopubAdUnit> currentAdUnits;
};

} // namespace brivio
