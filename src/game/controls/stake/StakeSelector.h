#pragma once

#include "game/controls/stake/StakeSelectorSlider.h"
#include "platform/display/Animator.h"
#include "platform/display/Events.h"
#include "platform/display/SlicedImage.h"
#include "platform/ui/Control.h"

namespace brivio {

/// A slider over the stakes that a challenge allows. The thumb is dragged, or stepped while a finger rests on the
/// track, with a tick that grows louder towards the largest stake.
class StakeSelector : public ui::Control {
public:
    static constexpr double TILE_PADDING = 8;
    static constexpr double BACKGROUND_TOUCH_FIRST_UPDATE_DELAY = 0;
    static constexpr double BACKGROUND_TOUCH_UPDATE_DELAY = 0.075;
    static constexpr int TICK_SOUND_MIN_INTERVAL = 75;

    /// The stakes run from the first breakpoint to the last, by the step of each stretch between them.
    StakeSelector(display::Animator& clock, const std::vector<int>& breakpoints, const std::vector<int>& steps,
                  int defaultStake);

    [[nodiscard]] static std::vector<int> buildStakes(const std::vector<int>& breakpoints,
                                                      const std::vector<int>& steps);

    [[nodiscard]] const std::vector<int>& stakes() const { return stakes_; }
    [[nodiscard]] int value() const { return value_; }
    void setValue(int index);
    [[nodiscard]] int stake() const { return stakes_.at(value_); }
    [[nodiscard]] const display::Ptr<StakeSelectorSlider>& slider() const { return slider_; }
    /// Where the thumb's centre stands for an index.
    [[nodiscard]] double thumbX(int index) const;

protected:
    void draw() override;

private:
    void onTouchBegan(const display::Touch& touch);
    void onTouchMoved(const display::Touch& touch);
    void onTouchEnded();
    void startStepping(int direction);
    void step(int direction);
    void stopStepping();
    void tick();
    [[nodiscard]] bool isOnThumb(const display::Touch& touch) const;

    std::vector<int> stakes_;
    int value_ = 0;
    double sliderXMin_ = 0;
    double sliderXMax_ = 0;
    double sliderXStep_ = 0;
    display::Animator clock_{this};
    display::Ptr<display::Scale3Image> track_;
    display::Ptr<display::TiledImage> innerTexture_;
    display::Ptr<StakeSelectorSlider> slider_;
    bool dragging_ = false;
    double dragOffset_ = 0;
    bool stepping_ = false;
    qint64 lastTick_ = -1;
};

} // namespace brivio
