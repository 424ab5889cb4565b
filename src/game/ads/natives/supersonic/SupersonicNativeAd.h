/*
 * An offer of the Supersonic wall, whose values are read from JSON once, in the constructor, and
 * then only handed out. SupersonicNativeAdsRequest names readResponse() as its reader.
 */
#pragma once

#include "game/ads/natives/NativeAdsRequest.h"

namespace brivio {

class SupersonicNativeAd : public NativeAd {
public:
    /// All the offers of the service's answer. One that lacks a part fails them all, by throwing.
    [[nodiscard]] static NativeAds readResponse(const QByteArray& answer);

    // Throws when the segment, the creatives or the first creative's image is missing.
    explicit SupersonicNativeAd(const amf::Value& offer);

    [[nodiscard]] QString getImageURL() const override { return imageUrl_; }
    [[nodiscard]] QString getAppName() const override { return title_; }
    [[nodiscard]] QString getDescription() const override;
    [[nodiscard]] QString getDisclaimerForReward() const override { return disclaimer_; }
    [[nodiscard]] int getRewardAmount() const override { return reward_; }
    // A reward of 20 gives "+ 20".
    [[nodiscard]] QString getCtaText() const override { return "+ " + QString::number(reward_); }
    [[nodiscard]] int getType() const override { return segment_; }
    [[nodiscard]] QString toString() const override;

    // Does nothing, so showing this kind of offer reports nothing to the service.
    void trackImpression() const override { }
    void onAdClicked() const override;

private:
    QString imageUrl_;
    QString title_;
    QString disclaimer_;
    // Has no getter; onAdClicked() opens it.
    QString clickUrl_;
    int reward_;
    // The id under iPhoneSegments, given out by getType().
    int segment_;
};

} // namespace brivio
