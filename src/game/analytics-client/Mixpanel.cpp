/*
 * Builds messages for the analytics service and sends each as an HTTP GET. track() merges the
 * stored super-properties into an event, the people_ methods wrap their operation in engage(), and
 * both end in send(). The distinct id lives in the storage, and so on the device, but borrowedId_
 * takes precedence while it is set. disable() holds back events only, not the changes to people.
 */
#include "game/analytics-client/Mixpanel.h"

#include "game/analytics-client/Util.h"
#include "game/model/BackendError.h"
#include "game/utils/UUID.h"
#include "platform/amf/Json.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Http.h"

namespace brivio::mixpanel {

namespace {

// Names the id both in the storage and in events, so safeMerge() can carry the stored id into an
// event like any other super-property.
constexpr auto DISTINCT_ID = "distinct_id";

} // namespace

Mixpanel::Mixpanel(Config configuration)
    : config(std::move(configuration))
    , storage_(config.token)
{
    // An id already stored wins over this fresh one, also one that the storage's constructor has
    // just taken over from an older record.
    register_once({{DISTINCT_ID, UUID::generate()}}, "");
}

void Mixpanel::track(const QString& event, amf::Map properties, Callback callback)
{
    // The callback still runs, at once, so a caller that waits for it goes on.
    if (areAllEventsDisabled_ || disabledEvents_.contains(event))
        return callIfSet(callback, failure("Tracking of this event is disabled."));
    if (!properties["token"].isTruthy())
        properties["token"] = config.token;
    properties["mp_lib"] = "brivio";
    // Must come before safeMerge(), which fills only the gaps: in the other order the stored id
    // would already be in place and emplace() would not replace it. For the same reason an id
    // given by the caller stays.
    if (borrowedId_)
        properties.emplace(DISTINCT_ID, *borrowedId_);
    storage_.safeMerge(properties);
    send("track", {{"event", event}, {"properties", properties}}, std::move(callback));
}

void Mixpanel::disable(const std::optional<QStringList>& events)
{
    // An empty list is not the same as no list: disable(QStringList()) changes nothing, while
    // disable() stops every event.
    if (events)
        disabledEvents_ += *events;
    else
        areAllEventsDisabled_ = true;
}

void Mixpanel::people_set(const amf::Map& properties, Callback callback)
{
    engage("$set", properties, std::move(callback));
}

void Mixpanel::people_increment(amf::Map amounts, Callback callback)
{
    std::erase_if(amounts, [](const auto& entry) { return !entry.second.isNumber(); });
    engage("$add", amounts, std::move(callback));
}

void Mixpanel::people_union(const amf::Map& lists, Callback callback)
{
    engage("$union", lists, std::move(callback));
}

void Mixpanel::people_unset(const amf::Array& names, Callback callback)
{
    engage("$unset", names, std::move(callback));
}

void Mixpanel::people_delete(Callback callback)
{
    engage("$delete", get_distinct_id(), std::move(callback));
}

void Mixpanel::register_once(const amf::Map& properties, const amf::Value& defaultValue)
{
    storage_.registerOnce(properties, defaultValue);
}

QString Mixpanel::get_distinct_id() const
{
    return borrowedId_.value_or(amf::textOf(storage_.get(DISTINCT_ID)));
}

void Mixpanel::identify(const QString& id)
{
    // Without this get_distinct_id() would go on answering with the borrowed id.
    borrowedId_.reset();
    registerAll({{DISTINCT_ID, id}});
}

void Mixpanel::engage(const QString& operation, const amf::Value& payload, Callback callback)
{
    // The id is read now, so an identify() right after this call does not change whom the message
    // concerns.
    send("engage", {{operation, payload}, {"$token", config.token}, {"$distinct_id", get_distinct_id()}},
         std::move(callback));
}

void Mixpanel::send(const QString& path, const amf::Map& message, Callback callback)
{
    // Texts are cut before the JSON is made, since cutting the finished JSON would break it. A
    // text of 300 characters goes out as its first 255.
    runtime::HttpVariables variables{
        {"_", QString::number(runtime::Clock::now().time_since_epoch().count())},
        {"data", base64Encode(amf::toJson(truncate(message)))},
        {"ip", "1"},
    };
    if (config.test)
        variables.emplace_back("test", "1");
    if (config.verbose)
        variables.emplace_back("verbose", "1");
    const auto request = runtime::HttpRequest::get(config.apiHost + path, variables);
    runtime::HttpExchange::send(
        request, this, [this, callback = std::move(callback)](const runtime::HttpResponse& response) {
            callIfSet(callback, response.isSuccess() ? QString(response.body) : failure(response.error));
        });
}

QString Mixpanel::failure(const QString& reason) const
{
    // The reason is passed on only in verbose mode, as {"status": 0, "error": reason}. Otherwise
    // each failure looks the same to the callback.
    return config.verbose ? amf::toJson(amf::Map{{"status", 0}, {"error", reason}}) : "0";
}

} // namespace brivio::mixpanel
