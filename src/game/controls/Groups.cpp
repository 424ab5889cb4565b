/*
 * Passes each group's layout to ScrollContainer and sizes spacers through dp().
 */
#include "game/controls/Groups.h"

#include "game/Design.h"

namespace brivio {

HGroup::HGroup(const ui::HorizontalLayout& layout, const ui::Objects& children)
    : ScrollContainer(layout, children)
{
}

VGroup::VGroup(const ui::VerticalLayout& layout, const ui::Objects& children)
    : ScrollContainer(layout, children)
{
}

AnchorGroup::AnchorGroup()
    : ScrollContainer(ui::AnchorLayout())
{
}

Spacer::Spacer(const Size& size)
{
    // A side left out is never set, unlike a given 0, which sets it explicitly.
    if (size.width)
        setWidth(dp(*size.width));
    if (size.height)
        setHeight(dp(*size.height));
}

} // namespace brivio
