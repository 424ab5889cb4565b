#pragma once

#include "game/theme/LabelsTheme.h"
#include "platform/ui/Label.h"

namespace brivio {

class LabelAutoSizer {
public:
    /// Lowers the label's font size, in design pixels, step by step until its text fits the height.
    /// A text that fits at no size is left at the smallest one above 0.
    static void process(ui::Label& label, double maxHeight, double size, const LabelsTheme::FactoryMaker& format,
                        double step = 1);
};

} // namespace brivio
