/*
 * Takes one banner at a time from Idle through Fetching and Fetched to Displayed, and back to Idle
 * on removal. A display request that comes before the banner has loaded is remembered in
 * displaysWhenFetched_ and carried out by onLoaded. Removal gives the banner away to the
 * slide-out, so a new one can be fetched while the old one is still leaving the screen.
 */
#include "game/ads/MpBanner.h"

#include "game/mopub/MoPub.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Timer.h"

namespace brivio {

// The stage is as large as the device's screen, so its pixels are the ad network's native ones.

namespace {

const runtime::Logger logger{"Ads"};

display::Track slideTo(const std::shared_ptr<MoPubBanner>& banner, double y)
{
    return display::track(banner, &MoPubBanner::y, &MoPubBanner::setY, y);
}

void release(const std::shared_ptr<MoPubBanner>& banner)
{
    banner->remove();
    banner->dispose();
    // One of its own events may be what removes it.
    runtime::post(runtime::forever(), [banner] {});
}

} // namespace

MpBanner::MpBanner(QString adUnitId, bool isTablet)
    : adUnitId_(std::move(adUnitId))
    , isTablet_(isTablet)
{
}

QSizeF MpBanner::getSize() const
{
    return isDisplayed() ? QSizeF(banner_->width(), banner_->height()) : QSizeF(0, 0);
}

void MpBanner::fetch()
{
    if (state_ != State::Idle)
        return logger.info("The banner is already {0}.", isFetching() ? "being fetched" : "fetched");
    banner_ = std::make_shared<MoPubBanner>(adUnitId_, isTablet_ ? MoPubSize::leaderboard : MoPubSize::banner);
    banner_->setAutorefresh(false);
    banner_->setNativeAdsOrientation(MoPubNativeAdOrientation::portrait);
    placeHidden();
    banner_->addEventListener(MoPubEvent::AD_LOADED, this, &MpBanner::onLoaded);
    banner_->addEventListener(MoPubEvent::AD_FAILED_TO_LOAD, this, &MpBanner::onFailedToLoad);
    banner_->addEventListener(MoPubEvent::BANNER_CLICKED, this, [this] { callIfSet(callbacks_.onClicked); });
    // Each fetch gets its full number of retries.
    retryCount_ = 0;
    state_ = State::Fetching;
    banner_->load();
}

void MpBanner::displayWhenFetched(DisplayCallbacks callbacks)
{
    if (isDisplayed())
        return;
    // Replaced even while a fetch is running, so the latest request's callbacks are the ones that
    // run.
    callbacks_ = std::move(callbacks);
    if (isFetched())
        return display();
    // Set before fetching, so that onLoaded finds it however soon it runs.
    displaysWhenFetched_ = true;
    if (!isFetching())
        fetch();
}

// Works in each state; onRemoved runs even when there was no banner. The state is reset before the
// callback, which may therefore fetch or display again. It is called through a copy, because
// displayWhenFetched replaces callbacks_.
void MpBanner::remove(double duration)
{
    if (banner_)
        slideOut(std::exchange(banner_, nullptr), duration);
    state_ = State::Idle;
    displaysWhenFetched_ = false;
    callIfSet(Callback(callbacks_.onRemoved));
}

void MpBanner::onLoaded()
{
    if (!isFetching())
        return;
    state_ = State::Fetched;
    if (std::exchange(displaysWhenFetched_, false))
        display();
}

void MpBanner::onFailedToLoad()
{
    // The first load plus three retries make four attempts; the fourth failure gives up, and
    // remove then runs onRemoved.
    if (++retryCount_ <= MAX_LOAD_RETRY_ON_FAIL)
        return banner_->load();
    logger.warn("Giving up on loading the banner.");
    remove(0);
}

void MpBanner::display()
{
    // The loaded advert may differ in size from the one requested. Its size has to be settled
    // before placeHidden, which centres by width, and before the resting position is worked out
    // from the height.
    if (banner_->width() != banner_->creativeWidth())
        banner_->setWidth(banner_->creativeWidth());
    if (banner_->height() != banner_->creativeHeight())
        banner_->setHeight(banner_->creativeHeight());
    placeHidden();
    banner_->show();
    state_ = State::Displayed;
    // On a screen 1334 high, a banner of 100 comes to rest at 1234, flush with the bottom edge.
    const double top = MoPub::nativeScreenHeight() - banner_->height();
    slideIn_ =
        clock_.tween(DEFAULT_ANIMATION_DURATION, {.tracks = {slideTo(banner_, top)}, .ease = display::Ease::Out});
    callIfSet(Callback(callbacks_.onDisplayed));
}

// Centred, just below the bottom edge: on a screen 750 wide, a banner of 320 gets x = 215.
void MpBanner::placeHidden()
{
    banner_->setX((MoPub::nativeScreenWidth() - banner_->width()) / 2);
    banner_->setY(MoPub::nativeScreenHeight());
}

void MpBanner::slideOut(const std::shared_ptr<MoPubBanner>& banner, double duration)
{
    // A late event from this banner must not change the state, which may by then belong to its
    // successor.
    banner->removeEventListeners(this);
    // Otherwise a slide-in still running would move y against the slide-out.
    slideIn_.stop();
    if (duration <= 0)
        return release(banner);
    // The tween's callback holds the banner, as banner_ no longer does, and releases it once it is
    // off the screen.
    clock_.tween(duration,
                 {
                     .tracks = {slideTo(banner, MoPub::nativeScreenHeight())},
                     .ease = display::Ease::In,
                     .onComplete = [banner] { release(banner); },
                 });
}

} // namespace brivio
