/*
 * Lets the layouts measure, size and move a child by its visible top-left corner, hiding pivot,
 * scale and whether it is a control. Sizes go to a control as assigned lengths and to other
 * objects as plain width or height.
 */
#include "platform/ui/LayoutItem.h"

namespace ui {

using enum Direction;

// The item does not own the object, which has to outlive it. A null control_ marks an object that
// is not a control.
LayoutItem::LayoutItem(display::Object& object)
    : object_(&object)
    , control_(dynamic_cast<Control*>(&object))
{
}

double LayoutItem::length(Direction axis) const
{
    if (!control_ || !(axis == Horizontal ? control_->explicitWidth() : control_->explicitHeight()))
        object_->validate();
    const double length = axis == Horizontal ? object_->width() : object_->height();
    return control_ ? length * std::abs(axis == Horizontal ? object_->scaleX() : object_->scaleY()) : length;
}

double LayoutItem::naturalLength(Direction axis) const
{
    if (control_)
        control_->releaseLength(axis);
    return length(axis);
}

double LayoutItem::pivotOffset(Direction axis) const
{
    const double scale = axis == Horizontal ? object_->scaleX() : object_->scaleY();
    const double pivot = axis == Horizontal ? object_->pivotX() : object_->pivotY();
    // A negative scale mirrors the object to the other side of its pivot. With width 100, pivot 20
    // and scale -1 the offset is -20 + 100 = 80, so moving its start to 0 sets the position to 80.
    return pivot * scale + (scale < 0 ? length(axis) : 0);
}

double LayoutItem::start(Direction axis) const
{
    return (axis == Horizontal ? object_->x() : object_->y()) - pivotOffset(axis);
}

std::optional<double> LayoutItem::percent(Direction axis) const
{
    if (!control_)
        return {};
    return axis == Horizontal ? control_->percentSize().width : control_->percentSize().height;
}

void LayoutItem::stretch(Direction axis, double length) const
{
    length = std::max(0.0, length);
    if (control_)
        control_->assignLength(axis, length);
    else if (axis == Horizontal)
        object_->setWidth(length);
    else
        object_->setHeight(length);
}

void LayoutItem::relax(Direction axis, double room) const
{
    if (!control_)
        return;
    // The assigned length is cleared before the offer, so that the control measures itself again;
    // there is no such offer for heights.
    control_->assignLength(axis, {});
    if (axis == Horizontal)
        control_->offerWidth(room);
}

void LayoutItem::moveTo(Direction axis, double start) const
{
    if (axis == Horizontal)
        object_->setX(start + pivotOffset(axis));
    else
        object_->setY(start + pivotOffset(axis));
}

} // namespace ui
