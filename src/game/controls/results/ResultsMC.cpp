/*
 * Sets up the frame that result animations derive from. The constructor adds the background before
 * a subclass adds its pieces, so it stays the first child, and the helpers place those pieces by
 * their centres.
 */
#include "game/controls/results/ResultsMC.h"

#include "game/assets/Assets.h"

namespace brivio {

namespace {

constexpr double BLEED = 2;

} // namespace

ResultsMC::ResultsMC(double width, double height, const QString& background)
    : size_(width, height)
{
    setClipRect(QRectF(0, 0, width, height));
    const auto backdrop = addChild(ResultsAssets::getFixed(background));
    backdrop->setSize(width + 2 * BLEED, height + 2 * BLEED);
    backdrop->setPosition(-BLEED, -BLEED);
}

Ptr<display::Image> ResultsMC::addFlare(double degrees, double alpha)
{
    // At scale 0 the flare is invisible until a subclass tweens it.
    auto flare = addCentered(AppAssets::getFixed("FlareSmall"), center(), 0);
    flare->setRotation(radians(degrees));
    flare->setAlpha(alpha);
    return flare;
}

void ResultsMC::centerOn(display::Object& piece, QPointF at, double scale)
{
    piece.centerPivot();
    piece.setPosition(at);
    piece.setScale(scale);
}

} // namespace brivio
