#pragma once

#include "platform/display/Container.h"

namespace brivio {

/// A line of dots, lit as far as a score, around the x axis.
class RCGProgressBarBase : public display::Container {
public:
    static constexpr double LIGHT_ADDITIONAL_DOT_AFTER = 0.85;

    /// Fractional while it moves.
    [[nodiscard]] double value() const { return value_; }
    void setValue(double value);
    /// From the first dot's centre to the last one's.
    void setSpan(double left, double innerWidth);

protected:
    RCGProgressBarBase(int min, int max, const QString& barSymbol, const QString& dotSymbol);

    [[nodiscard]] display::Object& line() const { return *line_; }
    [[nodiscard]] const Children& dots() const { return dots_; }

private:
    void stretchLine();

    int min_;
    int max_;
    double value_;
    double innerWidth_ = 0;
    display::Ptr<display::Object> line_;
    Children dots_;
};

class RCGInnerProgressBar : public RCGProgressBarBase {
public:
    /// The look is the end of its symbols' names: "Normal", "Plus1" and so on.
    RCGInnerProgressBar(int min, int max, const QString& look);

    [[nodiscard]] double dotWidth() const { return dots().front()->width(); }
};

/// The glow that swells behind the progress while it moves.
class RCGMovingProgressBar : public RCGProgressBarBase {
public:
    RCGMovingProgressBar(display::Animator& parentClock, int min, int max);

    void startMoving(int dotCount, double duration);
    void stopMoving(double duration);

private:
    void swell(double scale, int dotCount, double duration);

    display::Animator clock_{this};
};

} // namespace brivio
