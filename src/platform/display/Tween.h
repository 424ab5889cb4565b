#pragma once

#include "platform/display/Easing.h"

#include <functional>
#include <optional>
#include <vector>

namespace display {

/// Any number that a tween moves to a value.
struct Track {
    std::function<double()> get;
    std::function<void(double)> set;
    double to = 0;
};

/// `track(list, &Scroller::paddingTop, &Scroller::setPaddingTop, 0)`
template<class Pointer, class Getter, class Setter>
[[nodiscard]] Track track(Pointer object, Getter get, Setter set, double to)
{
    return {[=] { return std::invoke(get, object); }, [=](double value) { std::invoke(set, object, value); }, to};
}

/// Where a tween goes and how. Start values are read when the delay is over.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::vector<Track> tracks;
    Ease ease = Ease::Linear;
    double delay = 0;
    bool loop = false; // for ever, each time from the start values
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

} // namespace display
