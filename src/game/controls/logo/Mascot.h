#pragma once

#include "game/controls/LitPicture.h"

namespace brivio {

/// A picture of the mascot standing in a burst of light.
class Mascot : public LitPicture {
public:
    /// A symbol of the look's art group; the light is so many times the picture's width across.
    explicit Mascot(const QString& symbol, double rays = 1.6);

    /// In the middle of a room that a short list leaves, shrunk to it down to a size where it still reads as the
    /// mascot, and hidden where even that does not fit. The room is in the parent's coordinates.
    void keepCompanyIn(const QRectF& room);
};

} // namespace brivio
