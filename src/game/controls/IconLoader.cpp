/*
 * Downloads a picture, cuts its corners and shows it at a fixed size. An invisible quad holds that
 * size until showPicture() replaces it; after a failure or with an empty address it stays.
 */
#include "game/controls/IconLoader.h"

#include "game/App.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Logger.h"
#include "platform/vector/Shape.h"

namespace brivio {

namespace {

const runtime::Logger logger{"IconLoader"};

} // namespace

IconLoader::IconLoader(const QString& url, QSizeF size, double maskRadius)
    : size_(size * App::scale)
    , maskRadius_(maskRadius)
{
    add<display::Quad>(size_.width(), size_.height())->setVisible(false);
    // Copies the address, since the callback may run after the constructor has returned.
    const auto failed = [url](const QString& reason) { logger.info("Failed loading icon at {0} : {1}", url, reason); };
    if (url.isEmpty())
        logger.info("No icon URL ! Aborting load.");
    else
        loader_.download(url, {bind(&IconLoader::showPicture), failed});
}

void IconLoader::showPicture(const QImage& picture)
{
    disposeAllChildren();
    const auto icon = add<display::Image>(display::Texture::fromImage(rounded(picture)));
    icon->setSmoothing(display::Smoothing::Trilinear);
    icon->setSize(size_);
}

QImage IconLoader::rounded(const QImage& picture) const
{
    QPainterPath outline;
    // The outline is in picture pixels. With a mask radius of 10, a picture 160 wide shown at 80
    // gets 10 / 2 * 160 / 80 = 10, which shrinks to 5 on screen.
    outline.addRoundedRect(picture.rect(), maskRadius_ / 2 * picture.width() / size_.width(),
                           maskRadius_ / 2 * picture.height() / size_.height());
    vec::Shape shape;
    shape.fill(outline, QBrush(picture));
    return vec::toBitmap(shape);
}

} // namespace brivio
