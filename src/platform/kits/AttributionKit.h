#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <QString>
#include <optional>

namespace kits {

/// A stand-in for an install-attribution client: it keeps what it is told, sends it nowhere, and always answers.
class AttributionKit : public runtime::EventDispatcher {
public:
    /// With a JSON text.
    static constexpr runtime::EventType<QString> CONVERSION_DATA_LOADED{"Attribution.ConversionDataLoaded"};
    /// With the reason.
    static constexpr runtime::EventType<QString> CONVERSION_DATA_FAILED{"Attribution.ConversionDataFailed"};

    struct Account {
        QString currency;
        QString developerKey;
        QString appId;
        QString appUserId;
    };

    struct Event {
        QString name;
        QString value;

        bool operator==(const Event&) const = default;
    };

    [[nodiscard]] static AttributionKit& instance();

    void trackAppLaunch(Account account) { account_ = std::move(account); }
    void requestConversionData();
    void trackEvent(Event event) { events_.push_back(std::move(event)); }

    /// Nothing until the launch has been recorded.
    [[nodiscard]] const std::optional<Account>& account() const { return account_; }
    [[nodiscard]] const std::vector<Event>& events() const { return events_; }
    /// What the next request answers; nothing makes it fail.
    void setConversionData(std::optional<QString> json) { conversionData_ = std::move(json); }

private:
    std::optional<Account> account_;
    std::vector<Event> events_;
    std::optional<QString> conversionData_ = "{}";
};

} // namespace kits
