#pragma once

#include <QString>

namespace brivio {

/// An offer that the game draws itself. Its texts come from outside, and are plain.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    [[nodiscard]] virtual QString getImageURL() const = 0;
    [[nodiscard]] virtual QString getAppName() const = 0;
    [[nodiscard]] virtual QString getDescription() const = 0;
    [[nodiscard]] virtual QString getDisclaimerForReward() const = 0;
    [[nodiscard]] virtual int getRewardAmount() const = 0;
    [[nodiscard]] virtual QString getCtaText() const = 0;
    /// The service's segment.
    [[nodiscard]] virtual int getType() const = 0;
    [[nodiscard]] virtual QString toString() const = 0;

    virtual void trackImpression() const = 0;
    virtual void onAdClicked() const = 0;
};

} // namespace brivio
