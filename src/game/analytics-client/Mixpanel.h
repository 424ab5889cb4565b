#pragma once

#include "game/analytics-client/Storage.h"
#include "platform/runtime/Owner.h"

#include <QStringList>

namespace brivio::mixpanel {

/// The client of the analytics service. It neither orders nor retries its requests.
class Mixpanel : public runtime::Owner {
public:
    /// Given the service's answer, or "0" when there was none.
    using Callback = std::function<void(const QString& answer)>;

    struct Config {
        /// Ends with a slash.
        QString apiHost;
        QString token;
        /// Marks the requests as test traffic.
        bool test = false;
        /// Failures are answered as JSON, with an "error".
        bool verbose = false;
    };

    explicit Mixpanel(Config configuration);

    void track(const QString& event, amf::Map properties = {}, Callback callback = {});
    /// Stops tracking these events, or all.
    void disable(const std::optional<QStringList>& events = {});

    void people_set(const amf::Map& properties, Callback callback = {});
    /// Leaves out what is no number.
    void people_increment(amf::Map amounts, Callback callback = {});
    void people_union(const amf::Map& lists, Callback callback = {});
    void people_unset(const amf::Array& names, Callback callback = {});
    void people_delete(Callback callback = {});

    // Super-properties travel with every event.
    void registerAll(const amf::Map& properties) { storage_.registerAll(properties); }
    void register_once(const amf::Map& properties, const amf::Value& defaultValue = {});
    void unregister(const QString& name) { storage_.unregister(name); }
    /// The distinct id goes too.
    void unregister_all() { storage_.unregister_all(); }
    [[nodiscard]] amf::Value get_property(const QString& name) const { return storage_.get(name); }
    void name_tag(const QString& name) { registerAll({{"mp_name_tag", name}}); }

    [[nodiscard]] QString get_distinct_id() const;
    void identify(const QString& id);
    /// Speaks as someone else until the next identify(). The device never remembers that identity.
    void impersonate(const QString& id) { borrowedId_ = id; }

    Config config;

private:
    void engage(const QString& operation, const amf::Value& payload, Callback callback);
    void send(const QString& path, const amf::Map& message, Callback callback);
    [[nodiscard]] QString failure(const QString& reason) const;

    Storage storage_;
    std::optional<QString> borrowedId_;
    QStringList disabledEvents_;
    bool areAllEventsDisabled_ = false;
};

} // namespace brivio::mixpanel
