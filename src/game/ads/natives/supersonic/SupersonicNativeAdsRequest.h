/*
 * Carries a project key, a device and a player into one offer wall request. The overrides are
 * private, since callers only use the base class's send().
 */
#pragma once

#include "game/ads/natives/NativeAdsRequest.h"

namespace brivio {

struct SupersonicDevice {
    // Must be one of the OS_ constants below, or the request fails its check.
    QString os;
    QString osVersion;
    DeviceIdentifiers identifiers;
    QString model;
    QString language;
    // Required: an empty one stops the request.
    QString cluster;
};

struct SupersonicUser {
    QString id;
    OptionalDate createdAt;
    // May be empty, and is then left out of the query.
    QString gender;
    OptionalDate birthday;
};

class SupersonicNativeAdsRequest : public NativeAdsRequest {
public:
    static constexpr auto OS_IOS = "ios";
    static constexpr auto OS_ANDROID = "android";
    /// Any other device. It has no advertising identifier: the offer wall knows it by its player alone.
    static constexpr auto OS_DESKTOP = "desktop";

    // The number of adverts is sent as the page size; 0 makes send() report a failure.
    SupersonicNativeAdsRequest(QString appKey, SupersonicDevice device, SupersonicUser user, int numAds);

private:
    void checkValidity() const override;
    [[nodiscard]] std::vector<NativeAdsRequestField> fields() const override;
    [[nodiscard]] QString url() const override;
    [[nodiscard]] ResponseReader responseReader() const override;

    QString appKey_;
    SupersonicDevice device_;
    SupersonicUser user_;
};

} // namespace brivio
