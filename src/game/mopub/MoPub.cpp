/*
 * Passes the application-wide advert calls to one shared extension context, created at the first
 * call that needs it. File-level flags make repeated start-up calls do nothing, and the scale
 * factor is kept once it has been read.
 */
#include "game/mopub/MoPub.h"

#include "game/AppParams.h"
#include "game/model/Version.h"
#include "game/mopub/MoPubContext.h"
#include "platform/amf/Convert.h"
#include "platform/runtime/Device.h"

namespace brivio {

using amf::toValue;

namespace {

bool isInitialized = false;
bool isConversionTracked = false;
double scaleFactor = 0;

const MoPubContext& context()
{
    static const MoPubContext shared("mopub", runtime::forever(), [](const MoPubContext::Status& status) {
        // The level of a "log" status carries the text to log; other codes are ignored.
        if (status.code == "log")
            MoPub::log(status.level);
    });
    return shared;
}

} // namespace

void MoPub::init()
{
    // The exchange sets the flag and yields its old value in one step, so only the first call goes
    // through.
    if (!std::exchange(isInitialized, true))
        context().call("mopub_init", {AppParams::VERSION()->toString()});
}

void MoPub::trackConversion()
{
    if (!std::exchange(isConversionTracked, true))
        context().call("mopub_trackConversion");
}

void MoPub::setKeywords(const MoPubKeywords& keywords)
{
    // These are passed by position, so their order must not change. Interests travel as one
    // comma-separated text, or as an empty value when never set.
    const amf::Array arguments{
        keywords.age,
        toValue(keywords.dateOfBirthTimestamp()),
        toValue(keywords.gender),
        toValue(keywords.language),
        toValue(keywords.additionalKeywordsKeys),
        toValue(keywords.additionalKeywordsValues),
        keywords.inMobiInterests ? amf::Value(keywords.inMobiInterests->join(',')) : amf::Value(),
    };
    context().call("mopub_setKeywords", arguments);
}

double MoPub::adScaleFactor()
{
    // Zero stands for not yet read. A native result of 0, or one that is not a number, is
    // therefore asked for again next time.
    if (scaleFactor == 0)
        scaleFactor = context().hasNativeSide() ? context().number("mopub_getAdScaleFactor") : 1;
    return scaleFactor;
}

double MoPub::nativeScreenWidth()
{
    return runtime::Device::current().screenSize.width();
}

double MoPub::nativeScreenHeight()
{
    return runtime::Device::current().screenSize.height();
}

OptionalText MoPub::getAppleIDFA()
{
    // Other devices get no value without a native call.
    const bool isIos = runtime::Device::current().kind == runtime::DeviceKind::Ios;
    return isIos ? context().text("mopub_getAppleIDFA") : std::nullopt;
}

OptionalText MoPub::getAndroidId()
{
    return context().text("mopub_getAndroidId");
}

OptionalText MoPub::getAndroidIMEI()
{
    return context().text("mopub_getAndroidIMEI");
}

OptionalText MoPub::getAndroidAdvertisingId()
{
    return context().text("mopub_getAndroidAdvertisingId");
}

} // namespace brivio
