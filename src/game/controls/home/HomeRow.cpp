/*
 * Gives a row its height and a background chosen by its place in the section, replaced only when
 * that place changes.
 */
#include "game/controls/home/HomeRow.h"

#include "game/assets/Assets.h"

namespace brivio {

namespace {

ui::ObjectPtr backgroundFor(RowPlace place)
{
    // Indexed by the value of RowPlace, so the order must stay Middle, First, Last, Single.
    static constexpr std::array symbols{"ListItemUp", "ListFirstItemUp", "ListLastItemUp", "ListSingleItemUp"};
    return AppAssets::getScale9(symbols.at(static_cast<std::size_t>(place)));
}

} // namespace

HomeRow::HomeRow()
{
    setBackground(backgroundFor(place_));
}

void HomeRow::setPlace(RowPlace place)
{
    if (update(place_, place))
        setBackground(backgroundFor(place));
}

void HomeRow::draw()
{
    setMeasuredSize(0, dp(place_ == RowPlace::Middle ? DESIGN_HEIGHT : DESIGN_SINGLE_FIRST_LAST_HEIGHT));
}

} // namespace brivio
