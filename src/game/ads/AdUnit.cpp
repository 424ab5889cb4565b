/*
 * Works out which ad unit id belongs to each ads type for this build and device. init fills a
 * table, finding each id in the deployment under a dotted name; getAdUnitIdForAdsType searches
 * that table, so it finds nothing until init has run.
 */
#include "game/ads/AdUnit.h"

#include "game/AppParams.h"
#include "game/device/Device.h"
#include "game/settings/Deployment.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"Ads"};

constexpr std::array ADS_TYPES{MopubAdUnit::INTERSTITIAL_GAME, MopubAdUnit::INTERSTITIAL_INCENTIVE,
                               MopubAdUnit::BANNER_HOME};

// Test ads win when a preset switches on both test and dev ads.
QString environment()
{
    if (AppParams::PRESET.USE_TEST_ADS)
        return MopubAdUnit::TEST;
    return AppParams::PRESET.USE_DEV_ADS ? MopubAdUnit::DEV : MopubAdUnit::PROD;
}

// The system's name settles it for Apple devices: an iPad is a tablet, an iPhone or iPod is not.
// The rest rely on the device's own answer.
bool isTablet()
{
    const runtime::Device& device = runtime::Device::current();
    if (device.os.contains("iPad"))
        return true;
    return !device.os.contains("iPhone") && !device.os.contains("iPod") && device.isTablet();
}

} // namespace

QString MopubAdUnit::settingName() const
{
    return QStringList{environment, adsType, platform, deviceType}.join('.')
        + (environment == PROD ? '.' + appType : "");
}

void AdUnit::init()
{
    // Makes a repeated init replace the table instead of adding duplicates.
    currentAdUnits.clear();
    for (const char* adsType : ADS_TYPES) {
        MopubAdUnit unit{
            .environment = environment(),
            .adsType = adsType,
            .platform = Device::isIos() ? MopubAdUnit::IOS : MopubAdUnit::ANDROID,
            .deviceType = isTablet() ? MopubAdUnit::TABLET : MopubAdUnit::PHONE,
            .appType = AppParams::IS_INTERNATIONAL ? MopubAdUnit::INTERNATIONAL : MopubAdUnit::FRENCH,
        };
        if (unit.environment == MopubAdUnit::TEST && unit.adsType == MopubAdUnit::INTERSTITIAL_INCENTIVE) {
            logger.warn("There is no ad unit {0}.", unit.settingName());
            continue;
        }
        // A name the deployment doesn't list gets an id made from itself, such as
        // "local.DEV.BANNER_HOME.IOS.PHONE", so the unit stays in the table with an id that isn't
        // empty.
        unit.id = Deployment::current().adUnitIds.value(unit.settingName(), "local." + unit.settingName());
        currentAdUnits.push_back(unit);
    }
}

QString AdUnit::getAdUnitIdForAdsType(const QString& adsType)
{
    const auto found = std::ranges::find(currentAdUnits, adsType, &MopubAdUnit::adsType);
    if (found != currentAdUnits.end())
        return found->id;
    logger.warn("No ad unit found for the ads type {0}.", adsType);
    return "";
}

} // namespace brivio
