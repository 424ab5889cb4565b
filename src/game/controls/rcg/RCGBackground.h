#pragma once

#include "platform/display/Container.h"

namespace brivio {

/// The race bar's track: a line with a dot for each score, around the x axis.
class RCGBackground : public display::Container {
public:
    RCGBackground(int min, int max);

    void setWidth(double width) override;
    /// The centre of a score's dot, in the parent's coordinates.
    [[nodiscard]] double getX(int score) const;

private:
    int min_;
    double step_ = 0;
    display::Ptr<display::Object> line_;
    Children dots_;
};

} // namespace brivio
