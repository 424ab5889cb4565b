#pragma once

#include "platform/ui/Button.h"

namespace ui {

/// A thumb without a track, which shows where a scroller is while it moves.
class ScrollBar : public Control {
public:
    static constexpr auto THUMB_STYLE = "ScrollBar.Thumb";

    /// The skin's length is the shortest that the thumb gets.
    ScrollBar(Direction direction, ObjectPtr thumbSkin, const Insets& padding = {});

    /// Lies along the far edge of the viewport.
    void follow(const QRectF& viewport, double position, double maxPosition);
    /// Appears, and fades out when left alone.
    void flash();

private:
    Direction direction_;
    Insets padding_;
    QSizeF shortest_;
    Ptr<Button> thumb_;
};

} // namespace ui
