#pragma once

#include "platform/ui/Control.h"

namespace ui {

/// A container with a layout. It clips its children unless told not to.
class Group : public Control {
public:
    explicit Group(Layout layout = {}, const Objects& children = {});

    [[nodiscard]] const Layout& layout() const { return layout_; }
    void setLayout(Layout layout);
    /// Of a vertical or horizontal layout.
    void setGap(double gap);
    void setClipContent(bool clip);

protected:
    void arrange() override;
    [[nodiscard]] bool followsChildren() const override;

private:
    Layout layout_;
    bool clipContent_ = true;
};

} // namespace ui
