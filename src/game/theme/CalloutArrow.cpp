/*
 * Centres both images on x = 0, then puts the container's pivot at the arrow's left edge, half a
 * width left.
 */
#include "game/theme/CalloutArrow.h"

#include "game/Design.h"
#include "game/assets/Assets.h"

namespace brivio {

CalloutArrow::CalloutArrow()
{
    const auto arrow = addChild(AppAssets::getFixed("StakeSelectorBubbleArrow"));
    arrow->setPivot(arrow->width() / 2, 0.4_dp);
    addChild(AppAssets::getFixed("StakeSelectorBubbleArrowPatch"))->centerPivot();
    setPivotX(-arrow->width() / 2);
}

} // namespace brivio
