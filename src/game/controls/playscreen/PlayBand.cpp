/*
 * Wraps a control in a padded band that centres it vertically, and supplies the picture that dims
 * the screen.
 */
#include "game/controls/playscreen/PlayBand.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/controls/playscreen/GameDisplay.h"
#include "platform/ui/Group.h"

namespace brivio {

ui::ControlPtr bandAround(const ui::ControlPtr& control, Align horizontalAlign)
{
    const auto band = make<ui::Group>(ui::VerticalLayout{.padding = dp(GameDisplay::PADDING),
                                                         .horizontalAlign = horizontalAlign,
                                                         .verticalAlign = Align::Middle},
                                      ui::Objects{control});
    // A control may draw outside its own bounds, for instance while it shakes, and clipping would
    // cut that off at the band's edge.
    band->setClipContent(false);
    return band;
}

ui::ObjectPtr popUpOverlayFactory()
{
    return PlayScreenAssets::getScale9("PlayPopUpOverlay");
}

} // namespace brivio
