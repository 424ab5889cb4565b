#pragma once

#include "game/Design.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace brivio {

/// The frame of a full-screen results animation: a picture composition cut to its size, over a background with a
/// bleed of 2 pixels on every side. Pieces are placed about the centre.
class ResultsMC : public display::Container {
public:
    ResultsMC(double width, double height, const QString& background);

    [[nodiscard]] double clipWidth() const { return size_.width(); }
    [[nodiscard]] double clipHeight() const { return size_.height(); }
    [[nodiscard]] QPointF center() const { return {size_.width() / 2, size_.height() / 2}; }
    /// The centre moved by design pixels.
    [[nodiscard]] QPointF fromCenter(double dx, double dy) const { return center() + QPointF(dp(dx), dp(dy)); }

protected:
    /// Centred on `at`, turning and scaling about its own centre.
    template<class T>
    Ptr<T> addCentered(Ptr<T> piece, QPointF at, double scale = 1)
    {
        centerOn(*piece, at, scale);
        return addChild(std::move(piece));
    }

    /// A flare that the clip grows to FLARE_SCALE.
    Ptr<display::Image> addFlare(double degrees, double alpha);

    static constexpr double FLARE_SCALE = 16;

private:
    static void centerOn(display::Object& piece, QPointF at, double scale);

    QSizeF size_;
};

[[nodiscard]] inline double radians(double degrees)
{
    return degrees * M_PI / 180;
}

} // namespace brivio
