/*
 * Fits the design by the smaller ratio: a screen of 1080 by 1920 gives min(1.6875, 2) = 1.6875.
 */
#include "platform/ui/DesignScale.h"

#include "platform/runtime/Device.h"

#include <algorithm>

namespace ui {

double designScale(QSize screen)
{
    return std::min(static_cast<double>(screen.width()) / DESIGN_SCREEN.width(),
                    static_cast<double>(screen.height()) / DESIGN_SCREEN.height());
}

double designScale()
{
    return designScale(runtime::Device::current().screenSize);
}

} // namespace ui
