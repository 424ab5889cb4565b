/*
 * Turns touches, wheel turns and page requests into positions on two axes, and moves the content
 * to match. A drag runs from beginDrag() to endDrag(), which hands its speed to glide(); wheel
 * turns and timed page requests go to glide() directly. Position changes pass through moveTo(),
 * which places the content and reports the scroll. arrange() derives the ranges from the content
 * and the viewport, so it has to run before positions can be limited correctly.
 */
#include "platform/ui/Scroller.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Guard.h"
#include "platform/ui/ScrollBar.h"

namespace ui {

namespace {

constexpr double WHEEL_SECONDS = 0.25;
// A finger that lands on content with further than this to go only stops it.
constexpr double CATCH_DISTANCE_IN_SLOPS = 4;

// Passes a layout change among the scrolled children on to the scroller, whose ranges depend on
// their size.
class Content : public display::Container {
public:
    void childLayoutChanged() override
    {
        if (parent())
            parent()->childLayoutChanged();
    }
};

} // namespace

double Scroller::Axis::of(QPointF point) const
{
    return direction == Direction::Horizontal ? point.x() : point.y();
}

// Under Auto, less than one unit of overflow does not count, so rounding in a layout does not make
// content scrollable.
bool Scroller::Axis::followsFinger() const
{
    return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && range.max >= 1);
}

Scroller::Scroller()
    : content_(addPart(make<Content>()))
{
    addEventListener(display::TOUCH_BEGAN, this, &Scroller::touchBegan);
    addEventListener(display::TOUCH_MOVED, this, &Scroller::touchMoved);
    addEventListener(display::TOUCH_ENDED, this, &Scroller::touchEnded);
    addEventListener(display::TOUCH_CANCELLED, this, &Scroller::endDrag);
    addEventListener(display::WHEEL, this, &Scroller::wheel);
}

void Scroller::setScrollPolicies(ScrollPolicy horizontal, ScrollPolicy vertical)
{
    setHorizontalScrollPolicy(horizontal);
    setVerticalScrollPolicy(vertical);
}

void Scroller::setScrollBarFactories(ScrollBarFactory horizontal, ScrollBarFactory vertical)
{
    horizontal_.barFactory = std::move(horizontal);
    vertical_.barFactory = std::move(vertical);
}

// A pending request without a duration counts as done, so the new index can be read before the
// next layout carries it out. A timed one reports the page that is currently in view until the
// glide gets there.
int Scroller::pageIndex() const
{
    return pageRequest_ && pageRequest_->seconds <= 0 ? pageRequest_->index
                                                      : horizontal_.range.pageAt(horizontal_.position);
}

void Scroller::scrollToPage(int index, double seconds)
{
    // The width of a page is only sure after the next layout.
    pageRequest_ = {index, seconds};
    invalidate();
}

void Scroller::touchBegan(const display::Touch& touch)
{
    // Catching content in full glide starts a drag at once, without waiting for the finger to
    // travel the touch slop. The target is compared with the position, so a glide that has nearly
    // arrived does not count.
    for (Axis* axis : {&vertical_, &horizontal_}) {
        const double remaining = axis->glide.isRunning() ? std::abs(axis->glideTarget - axis->position) : 0;
        if (axis->followsFinger() && remaining > CATCH_DISTANCE_IN_SLOPS * display::Input::touchSlop())
            return beginDrag(*axis, touch.position);
    }
}

void Scroller::touchMoved(const display::Touch& touch)
{
    if (!drag_) {
        const QPointF travel = touch.position - touch.start;
        Axis& axis = std::abs(travel.x()) > std::abs(travel.y()) ? horizontal_ : vertical_;
        // The drag starts where the finger crossed the slop, so the content does not leap by that
        // distance. With a slop of 10 and a travel of (6, -30), it starts at (2, -10) from the
        // first touch, and the content moves 20 and not 30.
        if (isEnabled() && axis.followsFinger() && std::abs(axis.of(travel)) >= display::Input::touchSlop())
            beginDrag(axis, touch.start + travel * display::Input::touchSlop() / std::abs(axis.of(travel)));
    }
    if (drag_) {
        Axis& axis = *drag_->axis;
        // The position the finger asks for, before any resistance. The speedometer is given this
        // one, so pulling beyond an edge does not make the finger seem slower.
        const double position = drag_->origin - axis.of(globalToLocal(touch.position));
        drag_->speedometer.add(position);
        moveTo(axis, axis.range.resist(position));
        flashBar(axis);
    }
}

void Scroller::touchEnded(const display::Touch& touch)
{
    // The last point counts towards position and speed, but only for a drag under way: lifting the
    // finger does not start one.
    if (drag_)
        touchMoved(touch);
    endDrag();
}

void Scroller::beginDrag(Axis& axis, QPointF finger)
{
    axis.glide.stop();
    // The origin is the sum of the unresisted position and the finger's coordinate, so subtracting
    // a later coordinate gives the new position. Elastic content caught at -20 counts as pulled to
    // -40, which resist() shows at -20 again, so it does not jump under the finger.
    drag_ = Drag{&axis, axis.range.unresist(axis.position) + axis.of(globalToLocal(finger))};
    display::stage().input().claimTouch(*this);
    dispatchEventWith(BEGIN_INTERACTION);
    dispatchEventWith(SCROLL_START);
}

void Scroller::endDrag()
{
    // The flag stops a second call that arrives while the listeners below are running, so a drag
    // ends and glides only once.
    if (!drag_ || std::exchange(drag_->released, true))
        return;
    // Still a drag for the listeners, so that a layout which they cause leaves a pulled position alone.
    runtime::guarded([this] { dispatchEventWith(END_INTERACTION); });
    // Taken out of drag_ before the glide starts, so that listeners and layouts from here on no
    // longer see a drag.
    const Drag drag = *std::exchange(drag_, {});
    Axis& axis = *drag.axis;
    const double speed = drag.speedometer.speed();
    glide(axis, snapToPages_ ? axis.range.thrownToPage(axis.position, speed) : axis.range.thrown(axis.position, speed));
}

void Scroller::wheel(const display::Wheel& wheel)
{
    Axis& axis = std::abs(wheel.distance.x()) > std::abs(wheel.distance.y()) ? horizontal_ : vertical_;
    if (wheel.handled || drag_ || !isEnabled() || !axis.followsFinger())
        return;
    wheel.handled = true;
    // Quick turns add up from where the content is heading. Two turns of 50 from 0 end at 100,
    // even if the first glide had only reached 20.
    const double from = axis.glide.isRunning() ? axis.glideTarget : axis.position;
    const double distance = axis.of(wheel.distance);
    const double target = snapToPages_ ? axis.range.positionOfPage(axis.range.pageAt(from) + (distance > 0 ? 1 : -1))
                                       : axis.range.clamp(from + distance);
    dispatchEventWith(SCROLL_START);
    glide(axis, {target, WHEEL_SECONDS});
}

void Scroller::jump(Axis& axis, double position)
{
    axis.glide.stop();
    // Shifts a drag along with the content, so that the next finger movement continues from the
    // new position. It has to come before moveTo(), which overwrites the old position that is used
    // here.
    if (drag_ && drag_->axis == &axis)
        drag_->origin += position - axis.position;
    moveTo(axis, position);
    // A position beyond the range known so far is kept for now. The next layout may lengthen the
    // range, and setRange() limits the position to whatever it finds then.
    if (position != axis.range.clamp(position))
        invalidate();
}

// Replaces a glide that is still running on the same axis and starts from the current position.
// The target is stored for touchBegan() and wheel(), which need to know how far there is to go.
void Scroller::glide(Axis& axis, const Glide& glide)
{
    axis.glide.stop();
    axis.glideTarget = glide.target;
    const display::Track position{[&axis] { return axis.position; },
                                  [this, &axis](double value) { moveTo(axis, value); }, glide.target};
    axis.glide = tween(glide.seconds,
                       {.tracks = {position},
                        .ease = display::Ease::Out,
                        .onUpdate = [this, &axis] { flashBar(axis); },
                        .onComplete = [this, &axis] { finishGlide(axis); }});
}

void Scroller::finishGlide(Axis& axis)
{
    // A throw may end beyond an elastic edge, or the range may have shrunk on the way. A second
    // glide then settles at the edge, and completion is reported only after that one.
    if (axis.position != axis.range.clamp(axis.position))
        glide(axis, axis.range.thrown(axis.position, 0));
    else
        dispatchEventWith(SCROLL_COMPLETE);
}

void Scroller::moveTo(Axis& axis, double position)
{
    // The new position is stored before anything is told, so listeners read the current value. An
    // unchanged position causes no events.
    if (std::exchange(axis.position, position) == position)
        return;
    placeContent();
    onScroll();
    dispatchEventWith(SCROLL);
}

void Scroller::arrange()
{
    Room outer = room();
    const Insets frame = measureFrame(outer) + padding_;
    contentSize_ = arrangeContent(outer.less(frame));
    // The measured size is set before size() is read for the viewport. A frame larger than the
    // scroller leaves a viewport of zero, not a negative one.
    setMeasuredSize(outer.resolve(contentSize_ + frame.size()));
    viewport_ = {QPointF(frame.left, frame.top), (size() - frame.size()).expandedTo({0, 0})};
    placeFrame();

    setRange(horizontal_, contentSize_.width(), viewport_.width());
    setRange(vertical_, contentSize_.height(), viewport_.height());
    // Needed even if no position changed, since the viewport or the children may have.
    placeContent();

    // Handled last, when the page width is known, and taken out first, so that a later layout does
    // not repeat it.
    if (const auto request = std::exchange(pageRequest_, {})) {
        const double target = horizontal_.range.positionOfPage(request->index);
        if (request->seconds <= 0)
            return jump(horizontal_, target);
        dispatchEventWith(SCROLL_START);
        glide(horizontal_, {target, request->seconds});
    }
}

void Scroller::setRange(Axis& axis, double contentLength, double viewLength)
{
    axis.range.max = std::max(0.0, contentLength - viewLength);
    axis.range.page = viewLength;
    // A content of 1000 in a view of 400 gives a max of 600, and a position of 700 goes back to
    // 600. A glide or drag on this axis is left alone, because its own end brings the position
    // back into the range.
    if (!axis.glide.isRunning() && !(drag_ && drag_->axis == &axis))
        moveTo(axis, axis.range.clamp(axis.position));
}

void Scroller::placeContent()
{
    const QPointF scroll(horizontal_.position, vertical_.position);
    // The visible part in the content's own coordinates, widened by the outset, used both for
    // clipping and for culling. A child with empty bounds is not culled.
    const QRectF view = outset_.grow({scroll, viewport_.size()});
    content_->setPosition(viewport_.topLeft() - scroll);
    content_->setClipRect(clipContent_ ? std::optional(view) : std::nullopt);
    for (const auto& child : content_->children())
        child->setCulled(hidesOutOfView_ && !child->bounds().isEmpty() && !child->bounds().intersects(view));
}

void Scroller::flashBar(Axis& axis)
{
    if (!showsScrollBars_ || !axis.barFactory || !axis.followsFinger())
        return;
    // Made on the first flash, so content that never scrolls gets no bar. It is excluded from the
    // layout before it is added.
    if (!axis.bar) {
        axis.bar = axis.barFactory();
        axis.bar->setIncludeInLayout(false);
        addPart(axis.bar);
    }
    axis.bar->follow(viewport_, axis.position, axis.range.max);
    axis.bar->flash();
}

display::Object* Scroller::hitTestContent(QPointF point)
{
    // Content that is drawn beyond the edges takes no touches from the neighbours that it passes under.
    const bool scrolls = horizontal_.followsFinger() || vertical_.followsFinger();
    const bool inside = outset_.grow(localBounds()).contains(point);
    if (scrolls && !inside)
        return nullptr;
    Object* hit = Control::hitTestContent(point);
    // Empty space in scrollable content counts as the scroller itself, so a drag can begin between
    // the children.
    return !hit && scrolls ? this : hit;
}

} // namespace ui
