/*
 * Describes one page of offers to the offer wall. The base class's send() drives it:
 * checkValidity() first, then the reader and the url, into which query() puts the fields. fields()
 * is therefore built twice for a request, once to be checked and once to be sent.
 */
#include "game/ads/natives/supersonic/SupersonicNativeAdsRequest.h"

#include "game/ads/natives/supersonic/SupersonicNativeAd.h"
#include "game/settings/WebServices.h"
#include "game/utils/Dates.h"

namespace brivio {

namespace {

/// The month has a leading zero and the day has none.
QString dayOf(OptionalDate date)
{
    // The fifth of March 2014 gives "2014-03-5".
    return Dates::format(date, "yyyy-MM-d", "en");
}

} // namespace

SupersonicNativeAdsRequest::SupersonicNativeAdsRequest(QString appKey, SupersonicDevice device, SupersonicUser user,
                                                       int numAds)
    : NativeAdsRequest(numAds)
    , appKey_(std::move(appKey))
    , device_(std::move(device))
    , user_(std::move(user))
{
}

void SupersonicNativeAdsRequest::checkValidity() const
{
    // Runs first, so an empty system is reported as an invalid required field and not as an
    // unknown system.
    NativeAdsRequest::checkValidity();
    const bool isPhone = device_.os == OS_IOS || device_.os == OS_ANDROID;
    if (!isPhone && device_.os != OS_DESKTOP)
        throw Error("Invalid os : " + device_.os);
    // One identifier of the four is enough for a phone. A desktop passes with none.
    if (isPhone && !device_.identifiers.hasAtLeastOne())
        throw Error("Invalid device identifier. You must have set at least one provided.");
}

std::vector<NativeAdsRequestField> SupersonicNativeAdsRequest::fields() const
{
    constexpr bool REQUIRED = NativeAdsRequestField::REQUIRED;
    constexpr bool OPTIONAL = NativeAdsRequestField::OPTIONAL;
    // The order here is the order in the query. An empty optional value drops its field, while an
    // empty required one stops the whole request in checkValidity().
    return {
        {"applicationKey", appKey_, REQUIRED},
        {"deviceOs", device_.os, REQUIRED},
        {"deviceOSVersion", device_.osVersion, REQUIRED},
        {"deviceIds[IFA]", device_.identifiers.appleIDFA, OPTIONAL},
        {"deviceIds[AndroidId]", device_.identifiers.androidId, OPTIONAL},
        {"deviceIds[IMEI]", device_.identifiers.androidIMEI, OPTIONAL},
        {"deviceIds[MAC]", device_.identifiers.macAddress, OPTIONAL},
        {"deviceModel", device_.model, REQUIRED},
        {"applicationUserId", user_.id, REQUIRED},
        {"applicationUserCreationDate", dayOf(user_.createdAt), REQUIRED},
        {"userGender", user_.gender, OPTIONAL},
        {"userBirthday", dayOf(user_.birthday), OPTIONAL},
        {"pageSize", QString::number(numAds()), REQUIRED},
        {"language", device_.language, OPTIONAL},
        {"custom_cluster", device_.cluster, REQUIRED},
    };
}

QString SupersonicNativeAdsRequest::url() const
{
    // Required fields have passed the check by now, so the query is not empty and the last
    // parameter can follow with an ampersand. It asks for the format that readResponse() parses.
    return WebServices::offerWall() + "delivery/mobilePanel.php?" + query() + "&format=json";
}

NativeAdsRequest::ResponseReader SupersonicNativeAdsRequest::responseReader() const
{
    // A static function, so the pointer stays valid after this request is destroyed.
    return SupersonicNativeAd::readResponse;
}

} // namespace brivio
