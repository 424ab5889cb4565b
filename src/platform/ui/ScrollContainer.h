#pragma once

#include "platform/ui/Scroller.h"

namespace ui {

/// A group that scrolls. Its children lie in the scrolling content, which is their parent.
class ScrollContainer : public Scroller {
public:
    explicit ScrollContainer(Layout layout = {}, const Objects& children = {});

    [[nodiscard]] const Layout& layout() const { return layout_; }
    void setLayout(Layout layout) { update(layout_, layout); }

protected:
    QSizeF arrangeContent(const Room& view) override;
    void applyStyle() override;

private:
    Layout layout_;
};

} // namespace ui
