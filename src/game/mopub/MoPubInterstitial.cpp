/*
 * Drives a full-screen advert and turns its native status messages into events. A successful
 * show() marks an advert as displayed, and the first sign of closing clears the mark, be it the
 * native message or the application's activation.
 */
#include "game/mopub/MoPubInterstitial.h"

#include "platform/runtime/Lifecycle.h"

namespace brivio {

using runtime::Lifecycle;

MoPubInterstitial::MoPubInterstitial(QString adUnitId)
    : adUnitId_(std::move(adUnitId))
    , context_("interstitial", this, std::bind_front(&MoPubInterstitial::onStatus, this))
{
    context_.call("mopub_initialiseInterstitial", {adUnitId_});
    Lifecycle::events().addEventListener(Lifecycle::ACTIVATE, this, &MoPubInterstitial::close);
}

void MoPubInterstitial::setTesting(bool testing)
{
    testing_ = testing;
    context_.call("mopub_setInterstitialTestMode", {testing});
}

bool MoPubInterstitial::show()
{
    const bool isShown = context_.flag("mopub_showInterstitial");
    // The old mark is kept, so a failed second show() does not lose the AD_CLOSED still owed for
    // the first.
    isDisplayed_ = isDisplayed_ || isShown;
    return isShown;
}

void MoPubInterstitial::dispose()
{
    context_.call("mopub_disposeInterstitial");
    endLifetime();
}

void MoPubInterstitial::onStatus(const MoPubContext::Status& status)
{
    if (status.level == "interstitialLoaded")
        dispatchEventWith(MoPubEvent::AD_LOADED);
    else if (status.level == "interstitialFailedToLoad")
        dispatchEventWith(MoPubEvent::AD_FAILED_TO_LOAD);
    else if (status.level == "interstitialShown")
        dispatchEventWith(MoPubEvent::INTERSTITIAL_SHOWN);
    else if (status.level == "interstitialClicked")
        dispatchEventWith(MoPubEvent::INTERSTITIAL_CLICKED);
    else if (status.level == "interstitialClosed")
        close();
}

void MoPubInterstitial::close()
{
    // Whichever closing sign comes second finds the mark cleared and dispatches nothing, as does
    // an activation with no advert displayed.
    if (std::exchange(isDisplayed_, false))
        dispatchEventWith(MoPubEvent::AD_CLOSED);
}

} // namespace brivio
