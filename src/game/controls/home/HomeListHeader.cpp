/*
 * Draws a section's title, left-aligned on a bar of fixed height.
 */
#include "game/controls/home/HomeListHeader.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"

namespace brivio {

namespace {

constexpr double PADDING_V = 4;
constexpr double PADDING_H = 16;

} // namespace

HomeListHeader::HomeListHeader(const QString& title)
    : label_(addChild(ControlFactory::getLabel(title, LabelsTheme::HOME_LIST_HEADER)))
{
    setBackground(AppAssets::getScale9("ListHeader"));
}

void HomeListHeader::draw()
{
    // The height is set before the bounds are read; the zero leaves the width to the parent.
    setMeasuredSize(0, dp(HEIGHT));
    const QRectF room = dp({PADDING_V, PADDING_H}).shrink(localBounds());
    // Keeps the width from going negative in a bar narrower than its paddings.
    label_->setWidth(std::max(0.0, room.width()));
    ui::place(*label_, room, Align::Left, Align::Middle);
}

} // namespace brivio
