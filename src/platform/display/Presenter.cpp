#include "platform/display/Presenter.h"

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace display {

namespace {

/// Beyond this share of the target, drawing it all straight into the target costs less than a copy after the part.
constexpr double MOST_OF_THE_TARGET = 0.5;

double area(const QRect& box)
{
    return static_cast<double>(box.width()) * box.height();
}

} // namespace

bool Presenter::present(const Batcher::Target& target, const QTransform& stageToPixels)
{
    Batcher& batcher = Batcher::instance();
    const QRect whole({}, target.size);
    redrawn_ = paintStage(target, stageToPixels);
    // The target still shows the last frame, whether it was drawn in the kept page or straight into the target.
    if (redrawn_.isEmpty()) {
        batcher.replay({});
        batcher.finish();
        return false;
    }
    if (area(redrawn_) > MOST_OF_THE_TARGET * area(whole)) {
        keptIsCurrent_ = false;
        redrawn_ = whole;
        batcher.clear(1);
        batcher.replay(whole);
    } else {
        keepAndCopy(target);
    }
    batcher.finish();
    return true;
}

QRect Presenter::paintStage(const Batcher::Target& target, const QTransform& stageToPixels)
{
    Batcher& batcher = Batcher::instance();
    Damage& damage = stage().damage();
    const QRect whole({}, target.size);
    // Where objects were is known in the pixels of the last frame, if this presenter drew it, placed the same way.
    const bool samePixels = damage.frame() == frame_ && target.size == target_.size
        && target.bottomRowFirst() == target_.bottomRowFirst() && stageToPixels == toPixels_;
    batcher.setTarget(target);
    batcher.hold();
    damage.beginFrame();
    stage().paint(Painter(batcher, stageToPixels, whole, &damage).clipped(stage().localBounds()));
    const QRect changed = damage.endFrame(whole);
    frame_ = damage.frame();
    target_ = target;
    toPixels_ = stageToPixels;
    if (!samePixels)
        keptIsCurrent_ = false;
    return samePixels ? changed : whole;
}

void Presenter::keepAndCopy(const Batcher::Target& target)
{
    Batcher& batcher = Batcher::instance();
    if (!kept_ || kept_->size() != target.size) {
        kept_ = std::make_unique<TexturePage>(target.size);
        keptIsCurrent_ = false;
    }
    if (!std::exchange(keptIsCurrent_, true))
        redrawn_ = QRect({}, target.size);
    // In the target's order of rows, so that it copies as it is.
    batcher.setTarget({.page = kept_.get(), .size = target.size, .likeSurface = target.bottomRowFirst()});
    batcher.clear(1, redrawn_);
    batcher.replay(redrawn_);
    batcher.setTarget(target);
    batcher.copy(*kept_);
}

} // namespace display
