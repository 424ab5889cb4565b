/*
 * Turns the events of one MoPub interstitial into the caller's callbacks and into events on App's
 * bus. fetch() keeps its callbacks and loads unless an advert is ready; a failed load is repeated
 * a few times before the failure callback runs. show() clears two flags, which the later shown,
 * closed and cancelled events set and read to tell a normal close from a failure. News that the
 * advert was shown, closed or cancelled reaches the game after a delay, while failures are told at
 * once.
 */
#include "game/ads/MpInterstitial.h"

#include "game/App.h"
#include "game/event/AppEvent.h"
#include "platform/display/Animator.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"Ads"};

} // namespace

// A stored callback is called through a copy, since it may fetch or show again and so replace itself.

MpInterstitial::MpInterstitial(const QString& adUnitId)
    : interstitial(adUnitId)
{
    const auto on = [this](runtime::EventType<> type, auto listener) {
        interstitial.addEventListener(type, this, listener);
    };
    on(MoPubEvent::AD_LOADED, [this] { callIfSet(Callback(onFetched_)); });
    on(MoPubEvent::AD_FAILED_TO_LOAD, &MpInterstitial::onFailedToLoad);
    on(MoPubEvent::INTERSTITIAL_EXPIRED, &MpInterstitial::load);
    on(MoPubEvent::INTERSTITIAL_SHOWN, &MpInterstitial::onShown);
    on(MoPubEvent::AD_WILL_CLOSED, &MpInterstitial::onClosed);
    on(MoPubEvent::AD_CLOSED, &MpInterstitial::onClosed);
    on(MoPubEvent::INTERSTITIAL_CANCELLED, &MpInterstitial::onCancelled);
    on(MoPubEvent::INTERSTITIAL_CLICKED, [this] { callIfSet(Callback(callbacks_.onClicked)); });
}

void MpInterstitial::fetch(Callback onFetched, Callback onFailed)
{
    onFetched_ = onFetched;
    onFailed_ = std::move(onFailed);
    if (isFetched())
        callIfSet(onFetched);
    else
        load();
}

void MpInterstitial::show(ShowCallbacks callbacks)
{
    // Returns before callbacks_ is replaced, so a call that comes too early leaves the callbacks
    // of an earlier advert in place.
    if (!isFetched())
        return callIfSet(callbacks.onFailure);
    callbacks_ = std::move(callbacks);
    // Cleared before interstitial.show(), so that an event raised during that call is not wiped
    // out afterwards.
    didShowInterstitial_ = interstitalIsClosed_ = false;
    if (interstitial.show())
        App::dispatchEventWith(AppEvent::INTERSTITIAL_DISPLAYED);
    else
        fail();
}

void MpInterstitial::dispose()
{
    endLifetime();
    interstitial.dispose();
}

void MpInterstitial::load()
{
    // Only a fresh load resets the count. The retries call interstitial.load() directly and so use
    // up the allowance.
    retryCount_ = 0;
    interstitial.load();
}

void MpInterstitial::onFailedToLoad()
{
    // With a limit of 3, failures 1 to 3 each load again and the 4th gives up, which makes four
    // attempts in all.
    if (++retryCount_ <= MAX_LOAD_RETRY_ON_FAIL)
        return interstitial.load();
    logger.warn("Giving up on loading an interstitial.");
    callIfSet(Callback(onFailed_));
}

void MpInterstitial::onShown()
{
    didShowInterstitial_ = true;
    reportLater(AppEvent::INTERSTITIAL_SHOWN, callbacks_.onShown);
}

void MpInterstitial::onClosed()
{
    // Two event types lead here. The first sets the flag and goes on; a second one, or one after a
    // cancellation, stops.
    if (std::exchange(interstitalIsClosed_, true))
        return;
    if (didShowInterstitial_)
        reportLater(AppEvent::INTERSTITIAL_CLOSED, callbacks_.onClosed);
    else
        fail();
}

void MpInterstitial::onCancelled()
{
    // Keeps a closing event that follows from being reported as well.
    interstitalIsClosed_ = true;
    reportLater(AppEvent::INTERSTITIAL_CANCELLED, callbacks_.onCancelled);
}

void MpInterstitial::fail()
{
    // Copied before the dispatch, since a listener may call show() and replace callbacks_.
    const Callback onFailure = callbacks_.onFailure;
    App::dispatchEventWith(AppEvent::INTERSTITIAL_FAILED);
    callIfSet(onFailure);
}

void MpInterstitial::reportLater(runtime::EventType<> event, Callback callback)
{
    // The closure owns its callback, so a show() during the delay cannot swap it for that of the
    // next advert.
    display::after(APP_RESUME_DELAY, this, [event, callback = std::move(callback)] {
        App::dispatchEventWith(event);
        callIfSet(callback);
    });
}

} // namespace brivio
