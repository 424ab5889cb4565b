#pragma once

#include "game/Design.h"
#include "platform/ui/Label.h"

namespace brivio {

/// The rating points that a game has won or lost.
class EloRatingDiffDisplayer : public ui::Control {
public:
    /// With animation, nothing is seen until show().
    explicit EloRatingDiffDisplayer(int diff, bool withAnimation = true);

    void show(double duration = 0.2);

private:
    ui::ObjectPtr symbol_;
    Ptr<ui::Label> label_;
};

} // namespace brivio
