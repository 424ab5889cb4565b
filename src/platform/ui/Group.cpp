/*
 * Passes its children to the layout, takes the result as its measured size and clips to the final
 * bounds.
 */
#include "platform/ui/Group.h"

namespace ui {

Group::Group(Layout layout, const Objects& children)
    : layout_(layout)
{
    addChildren(children);
}

void Group::setLayout(Layout layout)
{
    update(layout_, layout);
}

void Group::setGap(double gap)
{
    if (auto* column = std::get_if<VerticalLayout>(&layout_))
        update(column->gap, gap);
    if (auto* row = std::get_if<HorizontalLayout>(&layout_))
        update(row->gap, gap);
}

void Group::setClipContent(bool clip)
{
    // arrange() only sets the rectangle, so switching off has to clear it.
    if (update(clipContent_, clip) && !clip)
        setClipRect({});
}

void Group::arrange()
{
    setMeasuredSize(ui::arrange(layout_, Objects(children()), room()));
    if (clipContent_)
        setClipRect(localBounds());
}

bool Group::followsChildren() const
{
    // Only a free layout with both lengths known ignores changes of the children.
    return !std::holds_alternative<FreeLayout>(layout_) || !explicitWidth() || !explicitHeight();
}

} // namespace ui
