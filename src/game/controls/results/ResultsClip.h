#pragma once

#include "game/Design.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

#include <span>

namespace brivio {

/// The frame of a full-screen result animation: a background that bleeds 2 px past every edge, under a clip of the
/// given size. The pieces grow out of the centre.
class ResultsClip : public display::Container {
public:
    using Callback = std::function<void()>;

protected:
    ResultsClip(double width, double height, const QString& background);

    [[nodiscard]] double clipWidth() const { return width_; }
    [[nodiscard]] double clipHeight() const { return height_; }
    [[nodiscard]] QPointF centre() const { return {width_ / 2, height_ / 2}; }

    /// Centred on its own bounds at that point, and scaled about its centre.
    template<class T>
    Ptr<T> addCentred(Ptr<T> piece, QPointF at, double scale = 0)
    {
        piece->centerPivot();
        piece->setPosition(at);
        piece->setScale(scale);
        return addChild(std::move(piece));
    }

    /// `FlareSmall`, turned by so many degrees, at the centre and scale 0.
    Ptr<display::Image> addFlare(double degrees, double alpha);
    /// Degrees, clockwise, in the display's radians.
    [[nodiscard]] static double toRadians(double degrees);
    /// Calls back once, so many seconds from now, unless there is nothing to call.
    void completeAfter(double seconds, Callback onComplete);

private:
    double width_;
    double height_;
};

/// A fixed picture of a decoration, its top-left corner at a design position.
struct Decoration {
    const char* symbol;
    double x;
    double y;
};

using PictureSource = std::function<Ptr<display::Image>(const QString&)>;

/// Fills a still group with pictures of an art group.
void addDecorations(display::Container& group, std::span<const Decoration> pieces, const PictureSource& picture);

} // namespace brivio
