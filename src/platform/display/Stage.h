#pragma once

#include "platform/display/Container.h"
#include "platform/display/Damage.h"
#include "platform/display/Input.h"
#include "platform/runtime/Timer.h"

namespace display {

/// The root of the display, as large as the device's screen. It makes the frames; a Window shows them.
class Stage : public Container {
public:
    static constexpr runtime::Millis FRAME_INTERVAL{16};

    /// Once a frame, after the clocks have moved and before the layout, with the seconds that have passed.
    static constexpr runtime::EventType<double> ENTER_FRAME{"enterFrame"};
    static constexpr runtime::EventType<> FRAME_READY{"frameReady"};

    /// Frames follow the runtime's clock, real or manual. While they are stopped, so are the animation clocks.
    void start();
    void stop();
    [[nodiscard]] bool isStarted() const { return frames_.isRunning(); }
    void advanceFrame(double seconds);

    [[nodiscard]] Input& input() { return input_; }
    /// Above all the children, whenever they were added: for the splash screen and the statistics.
    [[nodiscard]] Container& overlay() { return *overlay_; }

    [[nodiscard]] Rgb color() const { return color_; }
    void setColor(Rgb color) { change(color_, color); }

    /// The whole picture is to be drawn again.
    void markChanged();
    /// An object on the stage changes how it looks or where it lies.
    void markChanged(Object& object);
    /// Whether the picture has changed since the last call.
    [[nodiscard]] bool takeChanged() { return std::exchange(changed_, false); }
    [[nodiscard]] Damage& damage() { return damage_; }

    [[nodiscard]] QRectF localBounds() const override;
    void validate() override;
    void paint(const Painter& painter) override;

protected:
    [[nodiscard]] Object* hitTestContent(QPointF point) override;

private:
    friend Stage& stage();

    Stage();
    void tick();

    Input input_;
    Ptr<Container> overlay_ = make<Container>();
    runtime::Timer frames_;
    runtime::Millis lastFrame_{};
    Damage damage_;
    Rgb color_ = 0x000000;
    bool changed_ = true;
};

[[nodiscard]] Stage& stage();

} // namespace display
