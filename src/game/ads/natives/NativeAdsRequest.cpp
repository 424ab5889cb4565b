/*
 * Runs one HTTP GET for offers. send() checks the request, sends it to the subclass's url(), which
 * can draw on query(), and hands the body of the answer to the subclass's reader. A failed check
 * is reported before send() returns, the other outcomes when the exchange ends.
 */
#include "game/ads/natives/NativeAdsRequest.h"

#include "platform/runtime/Http.h"

namespace brivio {

QString NativeAdsRequestField::toString() const
{
    return runtime::format("<NativeAdsRequestField[value:{0}, nameInHttpRequest:{1}, required:{2}]>", value,
                           nameInHttpRequest, required);
}

NativeAdsRequest::NativeAdsRequest(int numAds)
    : numAds_(numAds)
{
}

void NativeAdsRequest::send(ResultCallback<NativeAds> onSuccess, ResultCallback<QString> onFailure) const
{
    try {
        checkValidity();
    } catch (const Error& error) {
        return callIfSet(onFailure, "Could not perform ad request : " + error.message());
    }
    // The reader is fetched now and kept by value, since the request may be gone when the answer
    // arrives.
    const auto onAnswer = [=, read = responseReader()](const runtime::HttpResponse& response) {
        if (!response.isSuccess()) {
            // Without the body, which may quote the request and so the device's identifiers.
            const QString reason = response.wasAnswered() ? "HTTP " + QString::number(response.status) : response.error;
            return callIfSet(onFailure, "Could not perform ad request because of an IO error :\n" + reason + '.');
        }
        NativeAds ads;
        try {
            ads = read(response.body);
        } catch (const Error& error) {
            return callIfSet(onFailure, "Could not form ad response : " + error.message());
        }
        // Called outside the try block, so that an Error thrown by the receiver is not reported as
        // a bad answer.
        callIfSet(onSuccess, ads);
    };
    runtime::HttpExchange::send(runtime::HttpRequest::get(url()), runtime::forever(), onAnswer);
}

QString NativeAdsRequest::query() const
{
    QStringList pairs;
    for (const NativeAdsRequestField& field : fields()) {
        // A field without a value is dropped with its name: an empty language leaves no
        // "language=" behind.
        if (field.canBeSentInRequest())
            pairs << field.nameInHttpRequest + '=' + runtime::percentEncoded(field.value);
    }
    return pairs.join('&');
}

void NativeAdsRequest::checkValidity() const
{
    if (numAds_ == 0)
        throw Error("Cannot send a NativeAdsRequest for 0 ads.");
    // Stops at the first required field with an empty value. Optional fields pass whatever they
    // hold.
    for (const NativeAdsRequestField& field : fields()) {
        if (!field.isValid())
            throw Error("Invalid field : " + field.toString() + " with value : " + field.value);
    }
}

} // namespace brivio
