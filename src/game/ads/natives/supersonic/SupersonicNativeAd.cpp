/*
 * Turns the offer wall's JSON answer into adverts. readResponse() walks the list under
 * response.offers and builds one object for each entry, whose constructor picks out the values.
 * Errors from required() are not caught here; they reach NativeAdsRequest::send(), which reports
 * them as a failure.
 */
#include "game/ads/natives/supersonic/SupersonicNativeAd.h"

#include "game/localization/getLS.h"
#include "platform/amf/Json.h"
#include "platform/runtime/UrlOpener.h"

namespace brivio {

using amf::textOf;

namespace {

// A key that is present but null counts as missing too. The message names the key, so the log
// tells which part was absent.
amf::Value required(const amf::Value& object, const QString& key)
{
    if (object[key].isNull())
        throw Error("There is no '" + key + "'.");
    return object[key];
}

} // namespace

NativeAds SupersonicNativeAd::readResponse(const QByteArray& answer)
{
    const auto json = amf::parseJson(answer);
    if (!json)
        throw Error("It is not JSON.");
    NativeAds ads;
    for (const amf::Value& offer : amf::itemsOf(required(required(*json, "response"), "offers")))
        ads.push_back(make<SupersonicNativeAd>(offer));
    return ads;
}

SupersonicNativeAd::SupersonicNativeAd(const amf::Value& offer)
    : disclaimer_(textOf(offer["disclaimer"]))
    , reward_(amf::integerOf(offer["rewards"]))
    , segment_(amf::integerOf(required(required(offer, "iPhoneSegments"), "iPhoneSegment")["id"]))
{
    // Only the first creative is used. Its image must be there, while its title and url are read
    // without that check.
    const amf::Value creative = itemAt(amf::itemsOf(required(offer, "creatives")), 0);
    imageUrl_ = textOf(required(creative, "image")["url"]);
    title_ = textOf(creative["title"]);
    clickUrl_ = textOf(creative["url"]);
}

QString SupersonicNativeAd::getDescription() const
{
    // The same localized text for every offer; nothing of the offer goes into it.
    return getLS("NATIVE_AD_OFFERWALL_DESCRIPTION");
}

QString SupersonicNativeAd::toString() const
{
    return runtime::format("<SupersonicNativeAd[appName:{0}, rewardAmount:{1}]>", title_, reward_);
}

void SupersonicNativeAd::onAdClicked() const
{
    runtime::UrlOpener::open(clickUrl_);
}

} // namespace brivio
