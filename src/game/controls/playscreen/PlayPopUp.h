#pragma once

#include "platform/display/Container.h"

namespace brivio {

/// The word that ends a turn. From its construction it springs out of its position, shines, and is gone 1.8 s later;
/// whoever shows it removes it.
class PlayPopUp : public display::Container {
public:
    enum Kind { FIRST, SECOND, THIRD, FOURTH, WON, LOST, FANTASTIC, GREAT, GOOD, JUST_IN_TIME, TIME_OUT };

    explicit PlayPopUp(Kind kind, display::Animator& parentClock = display::Animator::global());

    [[nodiscard]] Kind kind() const { return kind_; }
    /// The picture's, without the shine and the stars.
    [[nodiscard]] QRectF localBounds() const override { return picture_->bounds(); }

private:
    void addShine();
    void throwStars();

    Kind kind_;
    display::Ptr<display::Object> picture_;
    display::Animator clock_{this};
};

} // namespace brivio
