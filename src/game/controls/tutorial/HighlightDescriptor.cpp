/*
 * Works out the rectangle of a highlight window from the current bounds of its objects on the
 * stage. Nothing is cached, so each call follows objects that have moved. The paddings are
 * converted from design to device pixels here; the radii are only stored.
 */
#include "game/controls/tutorial/HighlightDescriptor.h"

#include "game/Design.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

QRectF unitedBounds(const ui::Objects& objects, double offsetY)
{
    QRectF united;
    // Null entries are skipped. The union starts from a null rectangle, which adds nothing to it.
    for (const ui::ObjectPtr& object : objects) {
        if (object)
            united |= object->boundsIn(display::stage()).translated(0, -offsetY);
    }
    return united;
}

} // namespace

HighlightDescriptor::HighlightDescriptor(ui::Objects objects, double horizontalPadding, double verticalPadding,
                                         double topLeftRadius, double topRightRadius, double bottomRightRadius,
                                         double bottomLeftRadius, double trackDelay)
    : objects(std::move(objects))
    , horizontalPadding(horizontalPadding)
    , verticalPadding(verticalPadding)
    , topLeftRadius(topLeftRadius)
    , topRightRadius(topRightRadius)
    , bottomRightRadius(bottomRightRadius)
    , bottomLeftRadius(bottomLeftRadius)
    , trackDelay(trackDelay)
{
}

QRectF HighlightDescriptor::getGlobalHighlightBounds() const
{
    const double h = dp(horizontalPadding);
    const double v = dp(verticalPadding);
    return unitedBounds(objects, 0).adjusted(-h, -v, h, v);
}

QRectF HighlightDescriptor::getHighlightBounds() const
{
    const double h = dp(horizontalPadding);
    const double v = dp(verticalPadding);
    // Only the band's top is subtracted; its x plays no part. With a band at 100, an object at 250
    // and a padding of 10, the window's top is 140, against 240 on the stage.
    return unitedBounds(objects, bounds_ ? bounds_->y() : 0).adjusted(-h, -v, h, v);
}

} // namespace brivio
