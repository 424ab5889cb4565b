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

Batcher::Corners wholeOf(const QRect& box)
{
    const auto corner = [](QPoint at, float u, float v) {
        return Batcher::Vertex{static_cast<float>(at.x()), static_cast<float>(at.y()), u, v, {255, 255, 255, 255}};
    };
    const QPoint end = box.bottomRight() + QPoint(1, 1);
    return {corner(box.topLeft(), 0, 0), corner({end.x(), box.top()}, 1, 0), corner({box.left(), end.y()}, 0, 1),
            corner(end, 1, 1)};
}

} // namespace

void Presenter::present(const Batcher::Target& target, const QTransform& stageToPixels)
{
    Batcher& batcher = Batcher::instance();
    const QRect whole({}, target.size);
    redrawn_ = paintStage(target, stageToPixels);
    if (area(redrawn_) > MOST_OF_THE_TARGET * area(whole)) {
        keptIsCurrent_ = false;
        redrawn_ = whole;
        batcher.clear(1);
        batcher.replay(whole);
    } else {
        keepAndCopy(target);
    }
    batcher.finish();
}

QRect Presenter::paintStage(const Batcher::Target& target, const QTransform& stageToPixels)
{
    Batcher& batcher = Batcher::instance();
    Damage& damage = stage().damage();
    const QRect whole({}, target.size);
    // Where objects were is known in the pixels of the last frame, if this presenter drew it, placed the same way.
    const bool samePixels = damage.frame() == frame_ && target.size == size_ && stageToPixels == toPixels_;
    batcher.setTarget(target);
    batcher.hold();
    damage.beginFrame();
    stage().paint(Painter(batcher, stageToPixels, whole, &damage).clipped(stage().localBounds()));
    const QRect changed = damage.endFrame(whole);
    frame_ = damage.frame();
    size_ = target.size;
    toPixels_ = stageToPixels;
    return samePixels ? changed : whole;
}

void Presenter::keepAndCopy(const Batcher::Target& target)
{
    Batcher& batcher = Batcher::instance();
    const QRect whole({}, target.size);
    if (!kept_ || kept_->size() != target.size) {
        kept_ = std::make_unique<TexturePage>(target.size);
        keptIsCurrent_ = false;
    }
    if (!std::exchange(keptIsCurrent_, true))
        redrawn_ = whole;
    batcher.setTarget({kept_.get(), target.size});
    batcher.clear(1, redrawn_);
    batcher.replay(redrawn_);
    batcher.setTarget(target);
    batcher.add({.page = kept_.get(), .scissor = whole, .blend = Batcher::Blend::Replace}, wholeOf(whole));
}

} // namespace display
