/*
 * Shows a rating change as a symbol with a signed number to its right. The constructor lays both
 * out and, with animation, leaves them hidden until show() makes them grow from nothing with a
 * slight overshoot.
 */
#include "game/controls/results/EloRatingDiffDisplayer.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"

namespace brivio {

EloRatingDiffDisplayer::EloRatingDiffDisplayer(int diff, bool withAnimation)
    : symbol_(addChild(ResultsAssets::getFixed("RankingResultsSymbol")))
    , label_(addChild(ControlFactory::getLabel((diff < 0 ? "- " : "+ ") + QString::number(std::llabs(diff)),
                                               LabelsTheme::ASSETS_INCREMENTER)))
{
    const QSizeF text = ui::footprint(*label_);
    setSize(symbol_->width() + 10_dp + text.width(), std::max(symbol_->height(), text.height()));
    // These are the parts' centres, as the loop below gives both a central pivot.
    symbol_->setPosition(symbol_->width() / 2, height() / 2);
    label_->setPosition(width() - text.width() / 2, height() / 2);
    for (const auto& part : children()) {
        part->centerPivot();
        part->setVisible(!withAnimation);
    }
}

void EloRatingDiffDisplayer::show(double duration)
{
    for (const auto& part : children()) {
        part->setVisible(true);
        part->setScale(0);
        part->tween(duration, {.scale = 1, .ease = display::Ease::OutBack});
    }
}

} // namespace brivio
