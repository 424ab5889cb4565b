/*
 * Lays the pages in a row that snaps from page to page, with scrolling by hand turned off.
 */
#include "game/controls/home/HomePager.h"

#include "game/Design.h"
#include "platform/display/Stage.h"

namespace brivio {

HomePager::HomePager(const ui::Objects& pages)
    : HGroup({2 * dp(SUB_SCREEN_PADDING), dp({0, SUB_SCREEN_PADDING}), Align::Left, Align::Justify}, pages)
{
    setSnapToPages(true);
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    setHidesChildrenOutOfView(true);
    // On a stage of 750 design pixels, a page of 720 and the gap of 30 make one full stage.
    for (const auto& page : pages)
        page->setWidth(display::stage().width() - 2 * dp(SUB_SCREEN_PADDING));
}

} // namespace brivio
