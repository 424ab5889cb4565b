/*
 * Derives the display values from the screen, and hands out the navigator and the event bus, each
 * made on first use and then shared.
 */
#include "game/App.h"

#include "game/utils/BitmapUtils.h"
#include "platform/display/Stage.h"
#include "platform/ui/DesignScale.h"
#include "platform/ui/Navigator.h"

namespace brivio {

double App::scaleFor(QSize screen)
{
    return ui::designScale(screen);
}

int App::picQualityFor(double screenScale)
{
    // Exactly 0.65 or 1.5 still gives 1.
    return screenScale < 0.65 ? 0 : screenScale > 1.5 ? 2 : 1;
}

ui::Navigator& App::instance()
{
    // Index 0 puts it beneath the stage's other children.
    static ui::Navigator& root = *display::stage().addChildAt(make<ui::Navigator>(), 0);
    return root;
}

QImage App::drawToBitmapData()
{
    return brivio::drawToBitmapData(instance());
}

runtime::EventDispatcher& App::events()
{
    static runtime::EventDispatcher bus;
    return bus;
}

} // namespace brivio
