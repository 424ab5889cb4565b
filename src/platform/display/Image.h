#pragma once

#include "platform/display/Object.h"
#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

namespace display {

/// Shows a texture. Setting its width or height scales it.
class Image : public Object {
public:
    /// Margins are the part of the texture that holds only a baked shadow or glow. They are drawn outside the image's
    /// box: size, pivot and bounds are those of the art alone.
    explicit Image(TexturePtr texture = nullptr, const Insets& margins = {});

    [[nodiscard]] const TexturePtr& texture() const { return texture_; }
    /// The image takes the new texture's size, at the scale it has.
    void setTexture(TexturePtr texture) { change(texture_, std::move(texture)); }
    [[nodiscard]] const Insets& margins() const { return margins_; }

    /// Multiplied into the texture.
    [[nodiscard]] Rgb color() const { return brush_.tint; }
    void setColor(Rgb color) { change(brush_.tint, color); }
    [[nodiscard]] Smoothing smoothing() const { return brush_.smoothing; }
    void setSmoothing(Smoothing smoothing) { change(brush_.smoothing, smoothing); }

    [[nodiscard]] QRectF localBounds() const override;
    void paint(const Painter& painter) override;

protected:
    [[nodiscard]] const Brush& brush() const { return brush_; }
    void onDispose() override;

private:
    TexturePtr texture_;
    Insets margins_;
    Brush brush_;
};

/// An image that fills whatever size it is given without being scaled. It starts at the size of its art.
class StretchedImage : public Image {
public:
    explicit StretchedImage(TexturePtr texture, const Insets& margins = {});

    void setWidth(double width) override { change(size_.rwidth(), std::max(0.0, width)); }
    void setHeight(double height) override { change(size_.rheight(), std::max(0.0, height)); }
    [[nodiscard]] QRectF localBounds() const override { return {{}, size_}; }

private:
    QSizeF size_;
};

/// Repeats its texture from the top-left corner.
class TiledImage : public StretchedImage {
public:
    using StretchedImage::StretchedImage;

    void paint(const Painter& painter) override;
};

} // namespace display
