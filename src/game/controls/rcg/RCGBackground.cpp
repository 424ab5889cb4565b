/*
 * Places one dot for each score from min to max, and a line from the centre of the first dot to
 * that of the last. setWidth() derives the step between dots, which getX() needs, so positions
 * count only once a width is set.
 */
#include "game/controls/rcg/RCGBackground.h"

#include "game/assets/Assets.h"

namespace brivio {

RCGBackground::RCGBackground(int min, int max)
    : min_(min)
    , line_(addChild(PlayScreenAssets::getScale3("RCGProgressBG")))
{
    for (int score = min; score <= max; ++score) {
        const char* symbol = score == min ? "RCGStartBG" : score == max ? "RCGEndBG" : "RCGDotBG";
        dots_.push_back(addChild(PlayScreenAssets::getFixed(symbol)));
    }
    for (const auto& part : children())
        part->setY(-part->height() / 2);
    line_->setX(dots_.front()->width() / 2);
}

void RCGBackground::setWidth(double width)
{
    const double length = width - dots_.front()->width();
    // Scores 0 to 10 make 11 dots but 10 gaps, so a length of 500 puts them 50 apart.
    step_ = length / static_cast<double>(dots_.size() - 1);
    line_->setWidth(length);
    for (int index = 0; const auto& dot : dots_)
        dot->setX(step_ * index++);
}

double RCGBackground::getX(int score) const
{
    return x() + line_->x() + step_ * (score - min_);
}

} // namespace brivio
