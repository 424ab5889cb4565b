#include "game/analytics/MixpanelHandler.h"

#include "game/AppParams.h"
#include "game/analytics-client/Mixpanel.h"
#include "game/analytics/AnalyticsHelpers.h"
#include "game/analytics/AnalyticsProperty.h"
#include "game/analytics/ConversionTracking.h"
#include "game/device/Device.h"
#include "game/localization/LocaleManager.h"
#include "game/model/Version.h"
#include "game/settings/Deployment.h"
#include "game/settings/WebServices.h"
#include "platform/amf/Json.h"
#include "platform/display/Animator.h"
#include "platform/runtime/Logger.h"

#include <deque>

namespace brivio {

using enum AnalyticsEventType;

namespace {

const runtime::Logger logger{"MixpanelHandler"};

struct Operation {
    AnalyticsEventType type;
    QString name;
    amf::Value data;

    /// Only an event shows its data: that of the other kinds holds the device's identifiers and push tokens.
    [[nodiscard]] QString toString() const
    {
        static const QStringList kinds{"track",          "people_set",         "people_increment", "people_union",
                                       "people_unset",   "identify",           "impersonate",      "register",
                                       "unregister_all", "get_conversion_data"};
        const QString& kind = kinds.at(static_cast<int>(type));
        return type == TRACK ? kind + " : " + name + " (" + amf::toJson(data) + ')' : kind;
    }
};

std::unique_ptr<mixpanel::Mixpanel> client;
/// Its head is in flight, and stays until it has succeeded.
std::deque<Operation> eventsQueue;
bool isProcessingQueue = false;

void processHead();

/// An answer that is not JSON counts as a success, so that it cannot hold the queue up.
bool isRefusal(const QString& answer)
{
    const amf::Value json = amf::parseJson(answer.toUtf8()).value_or(amf::Value());
    return answer.trimmed().isEmpty() || (json.isNumber() && json.asDouble() == 0)
        || amf::entriesOf(json).contains("error");
}

void succeed()
{
    logger.info("Mixpanel operation succeded : {0}", eventsQueue.front());
    eventsQueue.pop_front();
    isProcessingQueue = !eventsQueue.empty();
    if (isProcessingQueue)
        processHead();
}

void onAnswer(const QString& answer)
{
    if (!isRefusal(answer))
        return succeed();
    logger.info("Mixpanel operation failed : {0}, retrying in {1} seconds...", eventsQueue.front(),
                MixpanelHandler::RETRY_DELAY);
    display::after(MixpanelHandler::RETRY_DELAY, runtime::forever(), processHead);
}

void registerConversionData()
{
    client->registerAll(ConversionTracking::sourceAndCampaignAs("Media source", "Campaign"));
    succeed();
}

void forgetSuperProperties()
{
    const QString id = client->get_distinct_id();
    client->unregister_all();
    client->identify(id);
}

void processHead()
{
    const Operation operation = eventsQueue.front();
    const amf::Value& data = operation.data;
    logger.info("processEvent : {0}", operation);
    switch (operation.type) {
    case TRACK: return client->track(operation.name, data.asMap(), onAnswer);
    case PEOPLE_SET: return client->people_set(data.asMap(), onAnswer);
    case PEOPLE_INCREMENT: return client->people_increment(data.asMap(), onAnswer);
    case PEOPLE_UNION: return client->people_union(data.asMap(), onAnswer);
    case PEOPLE_UNSET: return client->people_unset(data.asList(), onAnswer);
    case GET_CONVERSION_DATA: return ConversionTracking::getConversionData(registerConversionData);
    case IDENTIFY: client->identify(data.toString()); break;
    case IMPERSONATE: client->impersonate(data.toString()); break;
    case REGISTER: client->registerAll(data.asMap()); break;
    case UNREGISTER_ALL: forgetSuperProperties(); break;
    }
    succeed();
}

amf::Map withTestGroups(const amf::Map& properties)
{
    amf::Map all = AnalyticsHelpers::getTestGroups();
    all.insert(properties.begin(), properties.end());
    return all;
}

} // namespace

void MixpanelHandler::init()
{
    client = std::make_unique<mixpanel::Mixpanel>(
        mixpanel::Mixpanel::Config{WebServices::analytics(), Deployment::current().analyticsProjectToken()});
    logger.info("Mixpanel initialized. UUID : {0}", getDistinctId());
    ConversionTracking::init(getDistinctId());

    const amf::Map superProperties{
        {"Version", AppParams::VERSION()->toString()},
        {AnalyticsProperty::OS_TYPE, Device::deviceType()},
        {AnalyticsProperty::CLUSTER, LocaleManager::cluster()},
    };
    logEvent(UNREGISTER_ALL);
    logEvent(REGISTER, {}, superProperties);
    logEvent(GET_CONVERSION_DATA);
}

void MixpanelHandler::logEvent(AnalyticsEventType type, const QString& name, const amf::Value& data)
{
    if (!client)
        return;
    eventsQueue.push_back({type, name, type == TRACK ? amf::Value(withTestGroups(data.asMap())) : data});
    if (!std::exchange(isProcessingQueue, true))
        processHead();
}

QString MixpanelHandler::getDistinctId()
{
    return client ? client->get_distinct_id() : QString();
}

} // namespace brivio
