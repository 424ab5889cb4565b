#pragma once

#include "platform/ui/Control.h"

namespace brivio {

/// A shop's picture in a burst of golden light. The light reaches beyond the control's bounds, which are the picture's,
/// so that it takes no room in a layout.
class ShopShowcase : public ui::Control {
public:
    /// A symbol of the secondary art group.
    explicit ShopShowcase(QString symbol);

private:
    void initialize() override;
    void draw() override;

    QString symbol_;
    ui::ObjectPtr burst_;
    ui::ObjectPtr picture_;
};

} // namespace brivio
