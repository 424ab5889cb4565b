/*
 * Follows a scroller's drag events to reveal a strip above its content, and runs a callback when
 * the strip is let go far enough down. A drag passes through beginDrag, followScroll and endDrag;
 * the last either hides the strip or opens a gap in the scroller's top padding. The gap stays
 * until refreshComplete slides it shut, so whoever supplies the callback has to report the end of
 * the refresh. The strip's visible height is kept in its clip rectangle alone.
 */
#include "game/controls/PullToRefresh.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/localization/getLS.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"PullToRefresh"};

constexpr double REFRESH_MIN_SCROLL_Y = 100;
constexpr double DESIGN_HEIGHT = 60;
constexpr double REFRESHING_HIDE_DURATION = 0.5;
// Counted from the end of the last refresh, since refreshComplete sets the time.
constexpr std::chrono::seconds REFRESH_MIN_INTERVAL{5};

} // namespace

PullToRefresh::PullToRefresh(ui::Scroller& scroller, std::function<void()> onRefresh)
    : scroller_(scroller)
    , onRefresh_(std::move(onRefresh))
    , pullLabel_(addChild(ControlFactory::getLabel(getLS("PULL_TO_REFRESH_PULL"), LabelsTheme::PULL_TO_REFRESH)))
    , releaseLabel_(addChild(ControlFactory::getLabel(getLS("PULL_TO_REFRESH_RELEASE"), LabelsTheme::PULL_TO_REFRESH)))
    , refreshingLabel_(
          addChild(ControlFactory::getLabel(getLS("PULL_TO_REFRESH_REFRESHING"), LabelsTheme::PULL_TO_REFRESH)))
{
    setIncludeInLayout(false);
    setTouchable(false);
    // Hides the strip until it is pulled. It also creates the clip rectangle that visibleHeight
    // reads without a check.
    setVisibleHeight(0);
}

Ptr<PullToRefresh> PullToRefresh::attach(ui::Scroller& scroller, std::function<void()> onRefresh)
{
    scroller.setVerticalScrollPolicy(ui::ScrollPolicy::On);
    scroller.setElasticEdges(true);
    scroller.setClipContent(false);
    return scroller.addUnderContent(make<PullToRefresh>(scroller, std::move(onRefresh)));
}

void PullToRefresh::initialize()
{
    scroller_.addEventListener(ui::Scroller::BEGIN_INTERACTION, this, &PullToRefresh::beginDrag);
    scroller_.addEventListener(ui::Scroller::SCROLL, this, &PullToRefresh::followScroll);
    scroller_.addEventListener(ui::Scroller::END_INTERACTION, this, &PullToRefresh::endDrag);
    scroller_.addEventListener(ui::RESIZE, this, [this] { invalidate(); });
}

void PullToRefresh::draw()
{
    setMeasuredSize(scroller_.width(), dp(DESIGN_HEIGHT));
    for (const auto& label : children()) {
        label->validate();
        ui::place(*label, localBounds(), Align::Center, Align::Middle);
    }
}

void PullToRefresh::beginDrag()
{
    // A drag that begins during a refresh is ignored to its end, so the refreshing label and the
    // gap stay as they are.
    isDragging_ = !isRefreshing_;
    if (isDragging_)
        showOnly(pullLabel_);
}

void PullToRefresh::followScroll()
{
    if (!isDragging_)
        return;
    // The scroll position is negative while the list is pulled below its top: -120 means 120
    // pulled. Scrolling the other way counts as 0.
    const double pulled = std::max(0.0, -scroller_.verticalScrollPosition());
    isPastThreshold_ = pulled >= dp(REFRESH_MIN_SCROLL_Y);
    showOnly(isPastThreshold_ ? releaseLabel_ : pullLabel_);
    setVisibleHeight(pulled);
}

void PullToRefresh::endDrag()
{
    // Both flags are cleared as they are read, so the next drag starts afresh.
    if (!std::exchange(isDragging_, false))
        return;
    if (!std::exchange(isPastThreshold_, false))
        return setVisibleHeight(0);

    // The gap opens even if the refresh is then refused, because slideBack needs the resting
    // padding that openGap stores.
    openGap();
    if (lastRefresh_ && runtime::Clock::elapsed() - *lastRefresh_ <= REFRESH_MIN_INTERVAL) {
        logger.info("Last refresh was too soon ago, aborting refresh.");
        return slideBack();
    }
    // Set before the callback, which may call refreshComplete at once; set afterwards, it would
    // leave the strip refreshing for good.
    isRefreshing_ = true;
    showOnly(refreshingLabel_);
    if (onRefresh_)
        onRefresh_();
}

/// The content keeps its place on screen, and then settles below the strip.
void PullToRefresh::openGap()
{
    slideBack_.stop();
    // If an earlier slide was stopped halfway, the padding still holds part of the old gap, so the
    // stored resting value wins. With 10 at rest, a gap of 60 and a padding now at 30, the growth
    // is 40, which again makes 70.
    restingPadding_ = restingPadding_.value_or(scroller_.paddingTop());
    const double gap = std::trunc(dp(DESIGN_HEIGHT));
    const double growth = *restingPadding_ + gap - scroller_.paddingTop();
    setVisibleHeight(gap);
    scroller_.setPaddingTop(scroller_.paddingTop() + growth);
    scroller_.setVerticalScrollPosition(scroller_.verticalScrollPosition() + growth);
}

void PullToRefresh::slideBack()
{
    // No gap is open, so there is nothing to close. This lets refreshComplete be called without a
    // refresh under way.
    if (!restingPadding_)
        return;
    slideBack_.stop();
    // Padding and strip shrink together from where they are now. The resting padding is forgotten
    // only at the end, so a pull during the slide can still find it.
    slideBack_ =
        tween(REFRESHING_HIDE_DURATION,
              {.tracks = {display::track(&scroller_, &ui::Scroller::paddingTop, &ui::Scroller::setPaddingTop,
                                         *restingPadding_),
                          display::track(this, &PullToRefresh::visibleHeight, &PullToRefresh::setVisibleHeight, 0)},
               .ease = display::Ease::Out,
               .onComplete = [this] { restingPadding_.reset(); }});
}

void PullToRefresh::refreshComplete()
{
    isRefreshing_ = false;
    slideBack();
    lastRefresh_ = runtime::Clock::elapsed();
}

FailureCallback PullToRefresh::completingThen(FailureCallback onFailure)
{
    // The refresh ends before the failure is handled, so the handler already finds the strip
    // closing.
    return [complete = bind(&PullToRefresh::refreshComplete), onFailure](const Ref<BackendError>& error) {
        complete();
        onFailure(error);
    };
}

/// Leaving a screen may cancel its request, which then never reports back.
void PullToRefresh::onRemovedFromStage()
{
    if (isRefreshing_)
        refreshComplete();
}

void PullToRefresh::showOnly(const Ptr<ui::Label>& label) const
{
    // Compares every child with the given label, which works because the three labels are the only
    // children added here.
    for (const auto& each : children())
        each->setVisible(each == label);
}

void PullToRefresh::setVisibleHeight(double height)
{
    setClipRect(QRectF(0, 0, scroller_.width(), height));
}

} // namespace brivio
