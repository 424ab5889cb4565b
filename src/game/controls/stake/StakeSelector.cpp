/*
 * Turns breakpoints and steps into a list of stakes and lets the player pick one by touch. What is
 * stored is value_, an index into stakes_; the amount and the thumb's place follow from it.
 * Touches either drag the thumb, where its position sets the index, or step along the track, where
 * the index sets its position. The geometry that both need is worked out in draw, so dragging does
 * nothing until the control has been drawn.
 */
#include "game/controls/stake/StakeSelector.h"

#include "game/Design.h"
#include "game/art/Art.h"
#include "game/assets/Assets.h"
#include "game/assets/SoundManager.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Clock.h"

namespace brivio {

namespace {

double easeOutCubic(double ratio)
{
    return 1 - std::pow(1 - ratio, 3);
}

/// The stripes' raster is rounded up to whole pixels, so at most scales its last column and row are only partly
/// covered and would show as seams between the tiles: the tile leaves them out.
display::TexturePtr stripesTile()
{
    auto art = AppAssets::getFixed("StakeSelectorInnerTexture")->texture();
    const QSizeF design = art::symbols().create("StakeSelectorInnerTexture")->bounds().size();
    const QSizeF whole(std::floor(dp(design.width())), std::floor(dp(design.height())));
    const bool untrimmed = art->frame() == QRectF({}, art->region().size());
    // If dp gives a width of 24.75 pixels, the raster is 25 wide and the tile keeps 24. Trimmed
    // art, or a size that does not fit the raster, is used as it is.
    if (!untrimmed || whole.isEmpty() || whole.width() > art->width() || whole.height() > art->height())
        return art;
    return art->subTexture({{}, whole});
}

} // namespace

StakeSelector::StakeSelector(display::Animator& clock, const std::vector<int>& breakpoints,
                             const std::vector<int>& steps, int defaultStake)
    : stakes_(buildStakes(breakpoints, steps))
    , track_(addChild(AppAssets::getScale3("StakeSelectorBG")))
    , innerTexture_(addChild(make<display::TiledImage>(stripesTile())))
    , slider_(addChild(make<StakeSelectorSlider>()))
{
    clock_.attach(clock);
    // The stripes lie over the track, and onTouchBegan compares the target with track_: if they
    // took touches, a press on them would not step.
    innerTexture_->setTouchable(false);
    // Picks the first stake that is not below the default, or the last one when all are. With
    // stakes 5, 10, 15 and 20, a default of 12 gives index 2, which is 15, and a default of 100
    // gives index 3.
    const auto first = std::ranges::find_if(stakes_, [&](int stake) { return stake >= defaultStake; });
    value_ = first == stakes_.end() ? static_cast<int>(stakes_.size()) - 1 : static_cast<int>(first - stakes_.begin());
    slider_->setStake(stake());

    addEventListener(display::TOUCH_BEGAN, this, &StakeSelector::onTouchBegan);
    addEventListener(display::TOUCH_MOVED, this, &StakeSelector::onTouchMoved);
    addEventListener(display::TOUCH_ENDED, this, &StakeSelector::onTouchEnded);
    addEventListener(display::TOUCH_CANCELLED, this, &StakeSelector::onTouchEnded);
}

/// A breakpoint that the steps do not land on is left out. A missing or empty step goes straight to the next
/// breakpoint, so that the list always ends.
std::vector<int> StakeSelector::buildStakes(const std::vector<int>& breakpoints, const std::vector<int>& steps)
{
    if (breakpoints.empty())
        throw Error("A stake selector needs stakes !");
    // Breakpoints 5, 20, 50 with steps 5, 10 give 5, 10, 15, then 20, 30, 40, and the last
    // breakpoint, 50, is added after the loop.
    std::vector<int> stakes;
    int value = breakpoints.front();
    for (std::size_t i = 0; i + 1 < breakpoints.size(); ++i) {
        const int step = i < steps.size() ? steps[i] : 0;
        do {
            stakes.push_back(value);
            value = step > 0 ? value + step : std::max(value + 1, breakpoints[i + 1]);
        } while (value < breakpoints[i + 1]);
    }
    stakes.push_back(breakpoints.back());
    return stakes;
}

// Changes the stake and the bubble's number but not the thumb's position: a drag has already moved
// the thumb, and step moves it by itself.
void StakeSelector::setValue(int index)
{
    value_ = std::clamp(index, 0, static_cast<int>(stakes_.size()) - 1);
    slider_->setStake(stake());
}

double StakeSelector::thumbX(int index) const
{
    return sliderXMin_ + index * sliderXStep_;
}

void StakeSelector::draw()
{
    Control::draw();
    const double width = explicitWidth().value_or(dp(400));
    const double thumbWidth = slider_->thumb()->width();
    const double thumbHeight = slider_->thumb()->height();
    const double height = slider_->fullHeight();
    setMeasuredSize(width, height);

    // The slider's origin is the thumb's centre, so this line puts the thumb's bottom at the
    // control's bottom, with the track and stripes centred behind it.
    const double centreLine = height - thumbHeight / 2;
    track_->setWidth(width);
    track_->setPosition(0, centreLine - track_->height() / 2);
    innerTexture_->setSize(std::max(0.0, width - 2 * dp(TILE_PADDING)), innerTexture_->height());
    innerTexture_->setPosition(dp(TILE_PADDING), centreLine - innerTexture_->height() / 2);

    sliderXMin_ = thumbWidth / 2;
    sliderXMax_ = width - thumbWidth / 2;
    // With a width of 400, a thumb of 40 and 10 stakes, the centre runs from 20 to 380 in steps of
    // 40, so index 3 stands at 140. A single stake gives a step of 0, which also switches dragging
    // off.
    sliderXStep_ = stakes_.size() > 1 ? (sliderXMax_ - sliderXMin_) / double(stakes_.size() - 1) : 0;
    // The limits come before the position, since setX clamps to them and old limits could hold the
    // thumb back after a resize.
    slider_->setLimits(0, width);
    slider_->setY(centreLine);
    slider_->setX(thumbX(value_));
}

bool StakeSelector::isOnThumb(const display::Touch& touch) const
{
    return touch.target == slider_->thumb().get();
}

void StakeSelector::onTouchBegan(const display::Touch& touch)
{
    const QPointF local = globalToLocal(touch.position);
    if (!dragging_ && isOnThumb(touch)) {
        dragging_ = true;
        // Keeps the distance between finger and thumb centre, so that the thumb does not jump when
        // it is gripped off centre.
        dragOffset_ = local.x() - slider_->x();
        // Lets the first tick of a new drag sound at once, however recent the last one was.
        lastTick_ = -1;
        display::stage().input().claimTouch(*this);
    } else if (!stepping_ && touch.target == track_.get()) {
        display::stage().input().claimTouch(*this);
        startStepping(local.x() > slider_->x() ? 1 : -1);
    }
}

void StakeSelector::onTouchMoved(const display::Touch& touch)
{
    if (!dragging_ || sliderXStep_ <= 0)
        return;
    slider_->setX(globalToLocal(touch.position).x() - dragOffset_);
    // Reads the position back after setX has clamped it, which keeps the index within the list.
    // With a minimum of 20 and a step of 40, an x of 125 gives 2.625 and so index 3; the stake
    // changes halfway between two positions.
    const int index = static_cast<int>(std::lround((slider_->x() - sliderXMin_) / sliderXStep_));
    if (index == value_)
        return;
    setValue(index);
    tick();
}

/// The thumb stays where the finger left it; the stake is the nearest position's.
void StakeSelector::onTouchEnded()
{
    dragging_ = false;
    stopStepping();
}

void StakeSelector::startStepping(int direction)
{
    stepping_ = true;
    clock_.after(BACKGROUND_TOUCH_FIRST_UPDATE_DELAY, [this, direction] {
        step(direction);
        // The first step may already meet the end of the list and purge the clock; without this
        // check an endless repeat would be scheduled after that.
        if (stepping_)
            clock_.every(BACKGROUND_TOUCH_UPDATE_DELAY, display::Animator::ENDLESS,
                         [this, direction] { step(direction); });
    });
}

// Counts from value_, not from where the thumb stands, so after a drag the first step also brings
// the thumb back onto an exact position.
void StakeSelector::step(int direction)
{
    const int next = value_ + direction;
    if (next < 0 || next >= static_cast<int>(stakes_.size()))
        return stopStepping();
    setValue(next);
    slider_->setX(thumbX(value_));
    tick();
}

void StakeSelector::stopStepping()
{
    stepping_ = false;
    clock_.purge();
}

void StakeSelector::tick()
{
    const qint64 now = runtime::Clock::elapsed().count();
    // A tick that comes too soon is dropped, not delayed, and does not move lastTick_, so quick
    // ticks cannot push the next sound away for good.
    if (lastTick_ > 0 && now - lastTick_ < TICK_SOUND_MIN_INTERVAL)
        return;
    // The two sounds are mixed by index, not by amount. Of 10 stakes, index 0 plays the first at 0
    // and the second at 1; index 5 gives 1 - 0.5³ = 0.875 and 0.125.
    const double loudness = easeOutCubic(double(value_) / double(stakes_.size()));
    SoundManager::play(StakeSelectorMaxSnd, loudness);
    SoundManager::play(StakeSelectorMinSnd, 1 - loudness);
    lastTick_ = now;
}

} // namespace brivio
