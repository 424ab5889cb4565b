/*
 * Draws the background picture once and shares it as a single texture. drawAhead() may start the
 * drawing on another thread; the first AppBackground then takes that picture through takeDrawn(),
 * or has it drawn on the spot if there is none. The future in drawing() is the link between the
 * two.
 */
#include "game/assets/AppBackground.h"

#include "game/art/Art.h"
#include "platform/display/Stage.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/Shape.h"

#include <future>

namespace brivio {

namespace {

QImage drawBackground(QSize size)
{
    const auto base = art::symbols().create("BackgroundBase");
    base->setWidth(size.width());
    base->setHeight(size.height());

    const auto grain = std::make_shared<vec::Shape>();
    // The texture serves as a brush, which tiles it over the whole size.
    grain->fillRect({{}, size}, QBrush(vec::toBitmap(*art::symbols().create("BackgroundTexture"))));
    grain->blend = vec::Blend::Multiply;
    grain->alpha = 0.8;

    vec::Container picture;
    picture.addChild(base);
    picture.addChild(grain);
    QImage bitmap = vec::makeBitmap(size, Qt::black);
    vec::draw(picture, bitmap);
    return bitmap;
}

std::shared_future<QImage>& drawing()
{
    static std::shared_future<QImage> drawn;
    return drawn;
}

/// What was drawn ahead, which is then let go, or a drawing now.
QImage takeDrawn()
{
    if (!drawing().valid())
        return drawBackground(display::stage().size().toSize());
    // Waits if the other thread is still drawing.
    QImage drawn = drawing().get();
    drawing() = {};
    return drawn;
}

const display::TexturePtr& sharedTexture()
{
    // Never destroyed: it would outlive the graphics context.
    static const auto* const texture = new display::TexturePtr(display::Texture::fromImage(takeDrawn()));
    return *texture;
}

} // namespace

void AppBackground::drawAhead()
{
    static bool isDrawn = false;
    // A flag of its own is needed: takeDrawn() empties the future, so an invalid one does not mean
    // that nothing was drawn. The stage is read here, on the calling thread.
    if (!std::exchange(isDrawn, true))
        drawing() = std::async(std::launch::async, drawBackground, display::stage().size().toSize()).share();
}

void AppBackground::waitForDrawingAhead()
{
    // Waiting on a future that holds no drawing is undefined, hence the check.
    if (drawing().valid())
        drawing().wait();
}

AppBackground::AppBackground()
    : Image(sharedTexture())
{
}

display::Ptr<display::Object> AppBackground::overlayFactory()
{
    return display::make<AppBackground>();
}

} // namespace brivio
