/*
 * Drives one native banner and turns its status messages into events. Settings are also kept in
 * the object, so the getters can answer where there is no native side. A click is remembered until
 * the application is next activated, which is then reported as the advert's closing.
 */
#include "game/mopub/MoPubBanner.h"

#include "platform/runtime/Lifecycle.h"

namespace brivio {

using runtime::Lifecycle;

namespace {

QSize pixelsOf(MoPubSize size)
{
    switch (size) {
    case MoPubSize::mediumRectangle: return {300, 250};
    case MoPubSize::leaderboard: return {728, 90};
    case MoPubSize::wideSkyscraper: return {160, 600};
    // Leaves the switch for the shared fallback of 320 by 50.
    case MoPubSize::banner: break;
    }
    return {320, 50};
}

} // namespace

MoPubBanner::MoPubBanner(QString adUnitId, MoPubSize size)
    : adUnitId_(std::move(adUnitId))
    , context_("banner", this, std::bind_front(&MoPubBanner::onStatus, this))
    , size_(size)
    , pixels_(pixelsOf(size))
    , autorefresh_(context_.hasNativeSide())
{
    context_.call("mopub_initialiseBanner", {adUnitId_, static_cast<int>(size)});
    Lifecycle::events().addEventListener(Lifecycle::ACTIVATE, this, &MoPubBanner::onActivate);
}

void MoPubBanner::setNativeAdsOrientation(MoPubNativeAdOrientation orientation)
{
    orientation_ = orientation;
    context_.call("mopub_lockNativeAdsToOrientation", {static_cast<int>(orientation)});
}

void MoPubBanner::setSize(MoPubSize size)
{
    size_ = size;
    context_.call("mopub_setSize", {static_cast<int>(size)});
}

// The native banner is told first, while this object's lifetime still lasts.
void MoPubBanner::dispose()
{
    context_.call("mopub_disposeBanner");
    endLifetime();
}

int MoPubBanner::length(const char* function, int withoutNativeSide) const
{
    return context_.hasNativeSide() ? toInt(context_.number(function)) : withoutNativeSide;
}

void MoPubBanner::resize(const char* function, int length)
{
    // A length set by hand no longer matches a named size, so size() becomes empty. Without a
    // native side the named size stays.
    if (context_.hasNativeSide())
        size_.reset();
    context_.call(function, {length});
}

void MoPubBanner::onStatus(const MoPubContext::Status& status)
{
    // The message name arrives in the level; unknown names are ignored.
    if (status.level == "bannerLoaded") {
        dispatchEventWith(MoPubEvent::AD_LOADED);
    } else if (status.level == "bannerFailedToLoad") {
        dispatchEventWith(MoPubEvent::AD_FAILED_TO_LOAD);
    } else if (status.level == "bannerAdClicked") {
        wasClicked_ = true;
        dispatchEventWith(MoPubEvent::BANNER_CLICKED);
    }
}

void MoPubBanner::onActivate()
{
    // Clears the flag while reading it, so several clicks before one activation give a single
    // AD_CLOSED, and an activation without a click gives none.
    if (std::exchange(wasClicked_, false))
        dispatchEventWith(MoPubEvent::AD_CLOSED);
}

} // namespace brivio
