#include "game/analytics/ConversionTracking.h"

#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/data/AchievementsProgress.h"
#include "game/device/Device.h"
#include "game/model/StatCriteria.h"
#include "game/settings/Deployment.h"
#include "platform/amf/Json.h"
#include "platform/kits/AttributionKit.h"
#include "platform/runtime/Logger.h"

namespace brivio {

using kits::AttributionKit;

namespace {

const runtime::Logger logger{"ConversionTracking"};

constexpr auto MEDIA_SOURCE = "media_source";
constexpr auto CAMPAIGN = "campaign";

AttributionKit* kit = nullptr;
std::vector<Callback> waiting;

void store(amf::Map data)
{
    if (!data.contains(MEDIA_SOURCE)) {
        data[MEDIA_SOURCE] = "Organic";
        data[CAMPAIGN] = "N/A";
    }
    Cache::installConversionData.put(data);
    for (const Callback& callback : std::exchange(waiting, {}))
        callIfSet(callback);
}

void onLoaded(const QString& json)
{
    const auto data = amf::parseJson(json.toUtf8());
    if (!data)
        logger.warn("Error parsing json conversion data {0}", json);
    store(amf::entriesOf(data.value_or(amf::Value())));
}

void onFailed(const QString& reason)
{
    logger.warn("Load conversion data failed {0}", reason);
    store({});
}

void sendEvent(const QString& name, const QString& value = {})
{
    logger.info("Event : {0} {1}", name, value);
    if (kit)
        kit->trackEvent({name, value});
}

} // namespace

void ConversionTracking::init(const QString& appUserId)
{
    logger.info("Tracking the install for the user {0}", appUserId);
    kit = &AttributionKit::instance();
    kit->addEventListener(AttributionKit::CONVERSION_DATA_LOADED, runtime::forever(), onLoaded);
    kit->addEventListener(AttributionKit::CONVERSION_DATA_FAILED, runtime::forever(), onFailed);
    kit->trackAppLaunch({"EUR", Deployment::current().attributionKey, Deployment::current().appIdIos, appUserId});
}

void ConversionTracking::getConversionData(Callback callback)
{
    if (Cache::installConversionData.hasValue())
        return callIfSet(callback);
    waiting.push_back(std::move(callback));
    if (kit && !Device::isDebug())
        kit->requestConversionData();
    else
        store({});
}

amf::Map ConversionTracking::sourceAndCampaignAs(const QString& sourceName, const QString& campaignName)
{
    const amf::Value data = Cache::installConversionData.getValue();
    if (data.isNull())
        logger.warn("There is no conversion data yet.");
    amf::Map named{{sourceName, data[MEDIA_SOURCE]}, {campaignName, data[CAMPAIGN]}};
    std::erase_if(named, [](const auto& entry) { return entry.second.isNull(); });
    return named;
}

void ConversionTracking::sendTurnPlayedEventIfNeeded()
{
    const int turns = toInt(AchievementsProgress::getPlayerProgress(StatCriteria::PLAY_TURNS));
    if (turns == 10 || turns == 100)
        sendEvent(runtime::format("Played {0} turns", turns));
}

void ConversionTracking::sendClickEvent()
{
    const double euros =
        Config::getNumber(Device::isIos() ? "AD_CLICK_EUROS_VALUE_IOS" : "AD_CLICK_EUROS_VALUE_ANDROID");
    sendEvent("Ad clicked", runtime::toText(euros));
}

} // namespace brivio
