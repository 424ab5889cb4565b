/*
 * Declares the bubble that shows a stake, a container that reports its background's size as its
 * own, so that its owner can place it without measuring the coin or the label.
 */
#pragma once

#include "platform/display/Container.h"
#include "platform/display/SlicedImage.h"
#include "platform/ui/Label.h"

namespace brivio {

/// The stake, with a coin, in a bubble. Its size is its background's.
class StakeSelectorBubble : public display::Container {
public:
    // Design units, which the constructor turns into pixels with dp; they are the starting size,
    // and the setters take pixels.
    static constexpr double BUBBLE_WIDTH = 250;
    static constexpr double BUBBLE_HEIGHT = 115;
    static constexpr double LABEL_Y = 26;

    StakeSelectorBubble();

    [[nodiscard]] int stake() const { return stake_; }
    void setStake(int stake);

    [[nodiscard]] double width() const override { return background_->width(); }
    [[nodiscard]] double height() const override { return background_->height(); }
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    void arrange();

    int stake_ = 0;
    display::Ptr<display::Scale9Image> background_;
    display::Ptr<display::Image> coin_;
    display::Ptr<ui::Label> label_;
};

} // namespace brivio
