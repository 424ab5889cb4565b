/*
 * Collects changes to a control and settles them in a few draws. Setters mark pending_ and request
 * validation; validate() initialises and styles the control once, then alternates its own draws
 * with the container's validation until nothing is pending. Size does not wait for that:
 * resolveSize() works it out at once from the assigned, own and measured lengths, and passes a
 * change on to the background, the parent and the listeners.
 */
#include "platform/ui/Control.h"

#include <QScopedValueRollback>

namespace ui {

namespace {

// A control that is still invalid after this many draws waits for the next frame.
constexpr int MAX_DRAWS = 4;

} // namespace

Control::Control()
{
    // pending_ starts out with everything invalid, so only the request is missing.
    requestValidation();
}

void Control::setStyleNames(QStringList names)
{
    names.removeAll(QString());
    names.removeDuplicates();
    // styled_ is set after the first styling, so names given before or during it do not start
    // another.
    if (update(styleNames_, std::move(names)) && styled_)
        restyle();
}

void Control::restyle()
{
    applyStyle();
    invalidate();
}

void Control::setBackground(ObjectPtr skin)
{
    setBackdrop(std::move(skin));
    if (background())
        background()->setSize(size_);
}

void Control::setIncludeInLayout(bool include)
{
    // Not through tellParent(), which is silent for an excluded control and would miss the
    // exclusion itself.
    if (std::exchange(includeInLayout_, include) != include && parent())
        parent()->childLayoutChanged();
}

void Control::setPresent(bool present)
{
    setVisible(present);
    setIncludeInLayout(present);
}

void Control::setAnchors(Anchors anchors)
{
    anchors_ = std::move(anchors);
    tellParent();
}

void Control::setPercentSize(PercentSize size)
{
    percentSize_ = size;
    tellParent();
}

void Control::setExplicit(Length& length, std::optional<double> value)
{
    if (length.own == value)
        return;
    length.own = value;
    const bool wasAssigned = std::exchange(length.assigned, {}).has_value();
    resolveSize();
    invalidate();
    // If 100 was assigned and 100 is now set, resolveSize() sees no change, yet the parent must
    // learn that its assignment is gone.
    if (wasAssigned)
        tellParent();
}

void Control::setLimit(double& limit, double value)
{
    if (update(limit, value))
        resolveSize();
}

void Control::assignLength(Direction axis, std::optional<double> length)
{
    if (std::exchange((axis == Direction::Horizontal ? width_ : height_).assigned, length) == length)
        return;
    // Dropping the length needs a draw even at an unchanged size, as measured_ may stem from a
    // draw under the assigned one.
    if (resolveSize() || !length)
        invalidate();
}

void Control::releaseLength(Direction axis)
{
    assignLength(axis, {});
    // From now on invalidate() tells the parent too, since a length assigned later hides changes
    // of the natural one from resolveSize().
    measuredByParent_ = true;
}

void Control::setMeasuredSize(QSizeF size)
{
    measured_ = size;
    resolveSize();
}

bool Control::resolveSize()
{
    if (!change(size_, room().resolve(measured_)))
        return false;
    if (background())
        background()->setSize(size_);
    tellParent();
    dispatchEventWith(RESIZE);
    return true;
}

void Control::tellParent()
{
    if (parent() && includeInLayout_)
        parent()->childLayoutChanged();
}

void Control::childLayoutChanged()
{
    // What an override of draw() does to the children earns one more draw, not one each time that it does it again.
    if (followsChildren() && !arranging_ && !(drawing_ && drawsThisValidation_ > 1))
        invalidate();
}

void Control::invalidate()
{
    pending_.all = true;
    requestValidation();
    if (measuredByParent_)
        tellParent();
}

void Control::invalidate(const QString& flag)
{
    if (!pending_.flags.contains(flag))
        pending_.flags.append(flag);
    requestValidation();
}

bool Control::isInvalid(const QString& flag) const
{
    return drawn_.all || drawn_.flags.contains(flag);
}

void Control::validate()
{
    if (validating_ || isDisposed())
        return;
    initializeOnce();
    const QScopedValueRollback validating(validating_, true);
    for (drawsThisValidation_ = 1; drawsThisValidation_ <= MAX_DRAWS && !isDisposed(); ++drawsThisValidation_) {
        if (pending_.any())
            drawOnce();
        Container::validate();
        // Checked after the children, whose changes may have invalidated this control through
        // childLayoutChanged().
        if (!pending_.any())
            return;
    }
    requestValidation();
}

void Control::initializeOnce()
{
    if (std::exchange(initialized_, true))
        return;
    initialize();
    if (!isDisposed())
        restyle();
    styled_ = true;
}

void Control::drawOnce()
{
    // Emptied before draw(), so that an invalidation during the draw is kept for the next round.
    drawn_ = std::exchange(pending_, {});
    {
        const QScopedValueRollback drawing(drawing_, true);
        draw();
    }
    requestRedraw();
    // A draw forced from within initialize() precedes the styling and does not count as creation.
    if (styled_ && !std::exchange(created_, true))
        dispatchEventWith(CREATION_COMPLETE);
}

void Control::draw()
{
    const QScopedValueRollback arranging(arranging_, true);
    arrange();
}

void Control::replacePart(ObjectPtr& slot, ObjectPtr object)
{
    // The same object is added again if another parent has taken it meanwhile.
    if (slot == object && (!slot || slot->parent() == this))
        return;
    if (slot && slot->parent() == this)
        slot->removeFromParent();
    slot = std::move(object);
    if (slot)
        addPart(slot);
}

QRectF Control::touchBounds() const
{
    // A control 20 by 60 with a minimum of 44 by 44 gains 12 at the left and right, and nothing
    // above or below.
    const QSizeF extra = (minTouchSize_ - size_).expandedTo({0, 0}) / 2;
    return Insets(extra.height(), extra.width()).grow(localBounds());
}

display::Object* Control::hitTestContent(QPointF point)
{
    if (quickHitArea_)
        return touchBounds().contains(point) ? this : nullptr;
    return Container::hitTestContent(point);
}

void Control::onAddedToStage()
{
    initializeOnce();
}

void Control::onRemovedFromParent()
{
    measuredByParent_ = false;
    assignLength(Direction::Horizontal, {});
    assignLength(Direction::Vertical, {});
}

} // namespace ui
