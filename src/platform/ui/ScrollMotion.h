#pragma once

#include "platform/runtime/Clock.h"

#include <deque>

namespace ui {

/// Where content comes to rest, and how soon, with a cubic ease-out.
struct Glide {
    double target = 0;
    double seconds = 0;
};

/// The feel of scrolling along one axis, whose positions run from 0 to `max`.
struct ScrollRange {
    double max = 0;
    double page = 0; // the length of the viewport
    bool elastic = true;

    [[nodiscard]] double clamp(double position) const;
    /// Beyond an edge the content follows the finger only in part, or not at all.
    [[nodiscard]] double resist(double fingerPosition) const;
    [[nodiscard]] double unresist(double position) const;

    [[nodiscard]] int pageAt(double position) const;
    [[nodiscard]] double positionOfPage(int index) const { return clamp(index * page); }

    /// Speeds are pixels a second. A throw may end a little beyond an elastic edge.
    [[nodiscard]] Glide thrown(double position, double speed) const;
    [[nodiscard]] Glide thrownToPage(double position, double speed) const;
};

/// The speed of a finger over the last moments.
class Speedometer {
public:
    void reset() { samples_.clear(); }
    void add(double position);
    [[nodiscard]] double speed() const;

private:
    struct Sample {
        runtime::Millis time;
        double position;
    };

    std::deque<Sample> samples_;
};

} // namespace ui
