#pragma once

#include "platform/display/Container.h"

namespace brivio {

/// A series score, in digit pictures.
class HeadsUpScoreDisplayer : public display::Container {
public:
    void setScore(int score);

private:
    std::optional<int> score_;
};

} // namespace brivio
