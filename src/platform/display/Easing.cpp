/*
 * Maps a progress ratio from 0 to 1 onto a curve; each out curve is its in curve turned half
 * round.
 */
#include "platform/display/Easing.h"

namespace display {

double eased(Ease ease, double ratio)
{
    constexpr double OVERSHOOT = 1.70158;
    switch (ease) {
    case Ease::Linear: return ratio;
    case Ease::In: return ratio * ratio * ratio;
    case Ease::Out: return 1 - eased(Ease::In, 1 - ratio);
    // At 0.25 this gives 0.5 cubed / 2 = 0.0625, at 0.75 it gives 0.9375.
    case Ease::InOut: return ratio < 0.5 ? eased(Ease::In, ratio * 2) / 2 : 0.5 + eased(Ease::Out, ratio * 2 - 1) / 2;
    case Ease::InBack: return ratio * ratio * ((OVERSHOOT + 1) * ratio - OVERSHOOT);
    case Ease::OutBack: return 1 - eased(Ease::InBack, 1 - ratio);
    }
    return ratio;
}

} // namespace display
