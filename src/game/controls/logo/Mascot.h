#pragma once

#include "platform/ui/Control.h"

namespace brivio {

/// A picture of the mascot standing in a burst of light. The light reaches beyond the control's bounds, which are the
/// picture's, so that it shines over whatever lies around without taking room in a layout.
class Mascot : public ui::Control {
public:
    /// A symbol of the look's art group; the light is so many times the picture's width across.
    explicit Mascot(const QString& symbol, double rays = 1.6);

private:
    void initialize() override;
    void draw() override;

    QString symbol_;
    double rays_;
    ui::ObjectPtr flare_;
    ui::ObjectPtr picture_;
};

} // namespace brivio
