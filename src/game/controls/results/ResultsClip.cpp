/*
 * Builds the common start of a full-screen result animation: the clip, a stretched background, a
 * flare waiting at scale 0 and a delayed callback. A free helper fills a group with pictures at
 * design positions.
 */
#include "game/controls/results/ResultsClip.h"

#include "game/assets/Assets.h"

#include <numbers>

namespace brivio {

ResultsClip::ResultsClip(double width, double height, const QString& background)
    : width_(width)
    , height_(height)
{
    setClipRect(QRectF(0, 0, width, height));
    const auto picture = addChild(ResultsAssets::getFixed(background, false));
    // The 4 extra pixels are the bleed of both sides together: a clip 320 wide gets a picture of
    // 324, from -2 to 322, and the clip cuts the surplus.
    picture->setSize(width + 4, height + 4);
    picture->setPosition(-2, -2);
}

Ptr<display::Image> ResultsClip::addFlare(double degrees, double alpha)
{
    auto flare = AppAssets::getFixed("FlareSmall");
    flare->setRotation(toRadians(degrees));
    flare->setAlpha(alpha);
    return addCentred(std::move(flare), centre());
}

void ResultsClip::completeAfter(double seconds, Callback onComplete)
{
    if (onComplete)
        after(seconds, std::move(onComplete));
}

void addDecorations(display::Container& group, std::span<const Decoration> pieces, const PictureSource& picture)
{
    for (const Decoration& piece : pieces)
        group.addChild(picture(piece.symbol))->setPosition(dp(piece.x), dp(piece.y));
}

double ResultsClip::toRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace brivio
