/*
 * Draws a score as a row of digit pictures, rebuilt only when the score changes.
 */
#include "game/controls/home/HeadsUpScoreDisplayer.h"

#include "game/Design.h"
#include "game/assets/Assets.h"

namespace brivio {

void HeadsUpScoreDisplayer::setScore(int score)
{
    // The empty optional differs from any number, so a first 0 is drawn too.
    if (std::exchange(score_, score) == score)
        return;
    disposeAllChildren();
    double x = 0;
    for (const QChar digit : QString::number(std::max(0, score))) {
        const auto picture = addChild(AppAssets::getFixed(QString("HomeScoreDigit") + digit));
        picture->setX(x);
        x += picture->width() + 2_dp;
    }
}

} // namespace brivio
