/*
 * Counts a coin display up from a start to an end value in at most ten timed steps, with a badge
 * beside it that shows the gain. The constructor lays both out and hides the badge. start() pops
 * the badge open and schedules the whole run up front with after(), so step() and hideBadge() are
 * driven by those timers. The last step sets the end value itself, which makes the final figure
 * exact however the gain divides.
 */
#include "game/controls/results/CoinsAssetIncrementer.h"

#include "game/assets/Assets.h"
#include "game/assets/SoundManager.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/CoinsAssetDisplayer.h"

namespace brivio {

namespace {

using display::Ease;

/// Few steps would go by too fast at the base interval, so they are spaced out.
constexpr std::array ADDITIONAL_STEP_DELAY{0.0, 0.07, 0.065, 0.055, 0.045};

// Needs at least 1 step, as steps - 1 is the index. The base is 0.8 / 10 = 0.08 s: 2 steps are
// 0.08 + 0.07 = 0.15 s apart, while 6 or more keep the base.
double stepInterval(int steps)
{
    const double base = CoinsAssetIncrementer::INCREMENT_DURATION / CoinsAssetIncrementer::MAX_STEPS;
    return steps > static_cast<int>(ADDITIONAL_STEP_DELAY.size()) ? base : base + ADDITIONAL_STEP_DELAY.at(steps - 1);
}

} // namespace

CoinsAssetIncrementer::CoinsAssetIncrementer(int startValue, int endValue, SoundClass stepSound)
    : startValue_(startValue)
    , endValue_(endValue)
    , stepSound_(stepSound)
    , coins_(add<CoinsAssetDisplayer>(CoinsDisplayOptions{.value = startValue, .autoUpdate = false}))
    , badge_(addChild(AppAssets::getFixed("CoinsIncrementerBG")))
    , label_(addChild(
          ControlFactory::getLabel("+" + QString::number(endValue - startValue), LabelsTheme::ASSETS_INCREMENTER)))
{
    // The layout below reads the widget's size, so it is validated first.
    coins_->validate();
    const QSizeF text = ui::footprint(*label_);
    const double badgeWidth = std::max(badge_->width(), text.width());
    setSize(coins_->width() + dp(GAP) + badgeWidth, std::max(badge_->height(), coins_->height()));
    coins_->setPosition(0, (height() - coins_->height()) / 2);
    const QPointF badgeCenter(coins_->width() + dp(GAP) + badgeWidth / 2, height() / 2);
    badge_->centerPivot();
    badge_->setPosition(badgeCenter);
    label_->setPivot(text.width() / 2, text.height() / 2);
    label_->setPosition(badgeCenter);
    for (const auto& part : badgeParts())
        part->setVisible(false);
}

std::vector<ui::ObjectPtr> CoinsAssetIncrementer::badgeParts() const
{
    return {badge_, label_};
}

int CoinsAssetIncrementer::shownValue() const
{
    return coins_->assetValue();
}

void CoinsAssetIncrementer::start(std::function<void()> onComplete)
{
    if (endValue_ == startValue_) {
        if (onComplete)
            onComplete();
        return;
    }
    for (const auto& part : badgeParts()) {
        part->setVisible(true);
        part->setScale(0);
        part->tween(SHOW_DURATION, {.scale = 1, .ease = Ease::OutBack});
    }
    const int gain = endValue_ - startValue_;
    const int steps = std::min(gain, MAX_STEPS);
    // Rounds down and leaves the remainder to the last step: a gain of 27 makes increments of 2 up
    // to +18, and the tenth step jumps to +27. A gain of zero has already returned, so the divisor
    // is not zero.
    const int increment = gain / steps;
    const double interval = stepInterval(steps);
    const double first = SHOW_DURATION + INCREMENT_DELAY;
    for (int i = 0; i < steps - 1; ++i)
        after(first + i * interval, [this, value = startValue_ + increment * (i + 1)] { step(value); });
    after(first + (steps - 1) * interval, [this] { step(endValue_); });
    after(first + steps * interval + HIDE_DELAY, [this, onComplete = std::move(onComplete)] { hideBadge(onComplete); });
}

void CoinsAssetIncrementer::step(int value)
{
    coins_->setValue(value);
    SoundManager::play(stepSound_);
}

void CoinsAssetIncrementer::hideBadge(std::function<void()> onComplete)
{
    for (const auto& part : badgeParts())
        part->tween(HIDE_DURATION, {.scale = 0, .ease = Ease::OutBack});
    if (onComplete)
        after(HIDE_DURATION, std::move(onComplete));
}

} // namespace brivio
