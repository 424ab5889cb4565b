#pragma once

#include "platform/display/Image.h"

namespace display {

/// Slice lines are measured from the texture's corner, margins included.
struct Scale3Textures {
    TexturePtr texture;
    double firstRegion = 0;
    double secondRegion = 0; // the one that stretches
    Direction direction = Direction::Horizontal;
};

struct Scale9Textures {
    TexturePtr texture;
    QRectF grid; // the centre, which stretches both ways
};

/// Keeps its corners and stretches what lies between. Corners that do not fit shrink.
class Scale9Image : public StretchedImage {
public:
    explicit Scale9Image(const Scale9Textures& textures, const Insets& margins = {});

    void paint(const Painter& painter) override;

protected:
    [[nodiscard]] virtual double capScale() const { return 1; }

private:
    QRectF grid_;
};

/// Stretches its middle along one direction. Its two ends keep their proportions when it is made thicker or thinner.
class Scale3Image : public Scale9Image {
public:
    explicit Scale3Image(const Scale3Textures& textures, const Insets& margins = {});

protected:
    [[nodiscard]] double capScale() const override;

private:
    Direction direction_;
};

} // namespace display
