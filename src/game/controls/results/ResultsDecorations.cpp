/*
 * Lays out three fixed groups of numbered pictures. The constructors hand their symbol prefix and
 * table of corners to one helper, which adds the pictures to the container itself, so the group
 * can be scaled or moved as one piece.
 */
#include "game/controls/results/ResultsDecorations.h"

#include "game/Design.h"
#include "game/assets/Assets.h"

namespace brivio {

namespace {

/// Top-left corners in design pixels, by picture number from 1.
using Scatter = std::vector<QPointF>;

// clang-format off
const Scatter WON_STARS{
    {188, 0},        {491.25, 6.05},   {88.1, 116.7},
    {252.9, 152.1},  {445.75, 126.25}, {552.5, 177.95},
    {0, 210.7},      {417.95, 345.75}, {173.6, 391.05},
};

const Scatter WON_DROPS{
    {457.95, 0},     {0, 164.1},       {387.35, 298.4},
    {144.5, 358.65}, {334.65, 519.55}, {103.4, 549.15},
    {466.4, 574.6},  {4.95, 697},      {467.15, 725.9},
};

const Scatter LOST_DROPS{
    {381.55, 0},     {20.3, 196.45},   {265.15, 298.2},  {180.35, 394.05},
    {184, 639.2},    {350.2, 645.65},  {0, 685},         {426.05, 777.5},
};
// clang-format on

void scatter(display::Container& group, const QString& symbol, const Scatter& corners)
{
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Picture numbers start at 1 and the table at 0: the third star, at (88.1, 116.7), is
        // `ResultsWonStars3`. Reordering a table therefore gives pictures other places, and a
        // longer table needs a picture of the next number.
        const auto picture = group.addChild(ResultsAssets::getFixed(symbol + QString::number(i + 1)));
        picture->setPosition(dp(corners[i].x()), dp(corners[i].y()));
    }
}

} // namespace

ResultsWonStars::ResultsWonStars()
{
    scatter(*this, "ResultsWonStars", WON_STARS);
}

ResultsWonDrops::ResultsWonDrops()
{
    scatter(*this, "ResultsWonDrop", WON_DROPS);
}

ResultsLostDrops::ResultsLostDrops()
{
    scatter(*this, "ResultsLostDrop", LOST_DROPS);
}

} // namespace brivio
