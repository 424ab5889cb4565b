#pragma once

#include "game/controls/stake/StakeSelectorBubble.h"
#include "platform/display/Image.h"

#include <limits>

namespace brivio {

/// The thumb, and the bubble that points down at it. Its origin is the thumb's centre, and it keeps inside its limits:
/// the thumb wholly, and the bubble by leaning away from an edge.
class StakeSelectorSlider : public display::Container {
public:
    static constexpr double GAP = 20;

    StakeSelectorSlider();

    [[nodiscard]] const display::Ptr<display::Image>& thumb() const { return thumb_; }
    [[nodiscard]] int stake() const { return bubble_->stake(); }
    void setStake(int stake) { bubble_->setStake(stake); }
    void setLimits(double left, double right);
    /// Clamped to the limits.
    void setX(double x) override;
    /// From the bubble's top to the thumb's bottom.
    [[nodiscard]] double fullHeight() const;

private:
    void placeBubble();

    display::Ptr<StakeSelectorBubble> bubble_;
    display::Ptr<display::Image> arrow_;
    display::Ptr<display::Image> arrowPatch_;
    display::Ptr<display::Image> thumb_;
    double left_ = -std::numeric_limits<double>::infinity();
    double right_ = std::numeric_limits<double>::infinity();
};

} // namespace brivio
