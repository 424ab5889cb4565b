/*
 * Arranges its children with a layout inside the scroller's content, and reports their size as the
 * length to scroll.
 */
#include "platform/ui/ScrollContainer.h"

#include "platform/ui/StyleProvider.h"

namespace ui {

ScrollContainer::ScrollContainer(Layout layout, const Objects& children)
    : layout_(layout)
{
    // Set before the children are added, so that they go into the scrolling content and not into
    // the scroller itself.
    setChildHost(content());
    addChildren(children);
}

QSizeF ScrollContainer::arrangeContent(const Room& view)
{
    return ui::arrange(layout_, Objects(children()), view);
}

void ScrollContainer::applyStyle()
{
    styles<ScrollContainer>().apply(*this);
}

} // namespace ui
