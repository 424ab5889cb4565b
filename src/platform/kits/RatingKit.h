#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <QString>

namespace kits {

/// A stand-in for a rate-the-app prompt. It counts significant events across launches, waits for nothing else and never
/// prompts by itself. After a rating or a refusal its conditions are not met again until it is reset.
class RatingKit : public runtime::EventDispatcher {
public:
    static constexpr runtime::EventType<> DIALOG_DISPLAYED{"Rating.DialogDisplayed"};
    static constexpr runtime::EventType<> SELECTED_RATE{"Rating.SelectedRate"};
    static constexpr runtime::EventType<> SELECTED_LATER{"Rating.SelectedLater"};
    static constexpr runtime::EventType<> SELECTED_DECLINE{"Rating.SelectedDecline"};

    struct Settings {
        /// The store's page of an application is this address and its id.
        QString storeUrl;
        QString iosAppId;
        QString androidAppId;
        int significantEventsUntilPrompt = 0;
        QString title;
        QString message;
        QString rateLabel;
        QString declineLabel;
        QString laterLabel;
    };

    [[nodiscard]] static RatingKit& instance();
    /// Where there is a store.
    [[nodiscard]] static bool isSupported();

    Settings settings;

    void userDidSignificantEvent();
    void reset();
    [[nodiscard]] bool hasMetConditions() const;
    void showRateDialog();

private:
    void rate();
    void decline();
};

} // namespace kits
