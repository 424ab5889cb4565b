/*
 * Tries smaller font sizes on a separate text block, so the label itself is laid out again only
 * once, at the size finally chosen.
 */
#include "game/controls/LabelAutoSizer.h"

namespace brivio {

void LabelAutoSizer::process(ui::Label& label, double maxHeight, double size, const LabelsTheme::FactoryMaker& format,
                             double step)
{
    const auto show = [&] {
        label.setTextFormat(format(size));
        label.validate();
    };
    label.validate(); // Its style comes first, or that would replace the format.
    show();
    if (label.height() <= maxHeight)
        return;

    const auto isTooTall = [&] {
        return vec::TextBlock(label.text(), format(size), label.width()).size().height() > maxHeight;
    };
    // From size 10 with step 3, the trials are 7 and 4; 1 is then taken unmeasured, as another
    // step would fall below 0.
    do
        size -= step;
    while (size > step && isTooTall());
    show();
}

} // namespace brivio
