#pragma once

#include "game/ads/natives/NativeAd.h"
#include "game/model/BackendError.h"

namespace brivio {

using NativeAds = RefList<NativeAd>;

/// Any of them may be empty.
struct DeviceIdentifiers {
    QString appleIDFA;
    QString androidId;
    QString androidIMEI;
    QString macAddress;

    [[nodiscard]] bool hasAtLeastOne() const { return !(appleIDFA + androidId + androidIMEI + macAddress).isEmpty(); }
};

struct NativeAdsRequestField {
    static constexpr bool REQUIRED = true;
    static constexpr bool OPTIONAL = false;

    QString nameInHttpRequest;
    QString value;
    bool required;

    [[nodiscard]] bool canBeSentInRequest() const { return !value.isEmpty(); }
    [[nodiscard]] bool isValid() const { return !required || canBeSentInRequest(); }
    [[nodiscard]] QString toString() const;
};

/// One fetch of offers from a provider. There is no time-out and no retry.
class NativeAdsRequest {
public:
    explicit NativeAdsRequest(int numAds);
    virtual ~NativeAdsRequest() = default;

    /// The request need not outlive the call. A failure comes with its reason.
    void send(ResultCallback<NativeAds> onSuccess, ResultCallback<QString> onFailure) const;

protected:
    /// Throws for an answer that cannot be read.
    using ResponseReader = NativeAds (*)(const QByteArray& answer);

    [[nodiscard]] int numAds() const { return numAds_; }
    /// The fields that have a value, in their order.
    [[nodiscard]] QString query() const;

    /// Throws with the reason.
    virtual void checkValidity() const;
    [[nodiscard]] virtual std::vector<NativeAdsRequestField> fields() const = 0;
    [[nodiscard]] virtual QString url() const = 0;
    [[nodiscard]] virtual ResponseReader responseReader() const = 0;

private:
    int numAds_;
};

} // namespace brivio
