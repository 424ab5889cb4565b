#pragma once

#include "game/controls/LitPicture.h"

namespace brivio {

/// A picture of the mascot standing in a burst of light.
class Mascot : public LitPicture {
public:
    /// A symbol of the look's art group; the light is so many times the picture's width across.
    explicit Mascot(const QString& symbol, double rays = 1.6);
};

} // namespace brivio
