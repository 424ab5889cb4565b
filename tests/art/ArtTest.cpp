/*
 * Checks the drawn symbols against their declared bounds, and the registered fonts against the
 * faces they must give. The bounds test walks the symbol library frame by frame, draws into a
 * bitmap with a margin around the bounds and looks for paint in that margin. The font test
 * registers the fonts first and then asks Qt which face it really picked.
 */
#include "game/art/Art.h"

#include "platform/vector/Bitmap.h"
#include "platform/vector/Fonts.h"
#include "platform/vector/Timeline.h"

#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

namespace brivio {
namespace {

/// The strongest pixel that the symbol draws outside its bounds.
int strongestSpill(const vec::Node& symbol)
{
    constexpr int MARGIN = 4;
    const QRectF bounds = symbol.bounds();
    const QRect inside = QRectF({MARGIN, MARGIN}, bounds.size()).toAlignedRect();
    QImage bitmap = vec::makeBitmap(inside.size() + QSize(2 * MARGIN, 2 * MARGIN));
    vec::draw(symbol, bitmap, QTransform::fromTranslate(MARGIN - bounds.x(), MARGIN - bounds.y()));
    int strongest = 0;
    // The step jumps over the inside: with bounds 10 wide it covers columns 4 to 13, so x goes
    // from 3 straight to 14.
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); x = inside.contains(x + 1, y) ? inside.right() + 1 : x + 1)
            strongest = std::max(strongest, qAlpha(bitmap.pixel(x, y)));
    return strongest;
}

TEST(Art, NoFrameOfAnySymbolIsCutOffByItsBounds)
{
    for (const QString& name : art::symbols().names()) {
        const vec::ContainerPtr symbol = art::symbols().create(name);
        auto* timeline = dynamic_cast<vec::Timeline*>(symbol.get());
        for (int frame = 1; frame <= (timeline ? timeline->totalFrames() : 1); ++frame) {
            if (timeline)
                timeline->gotoAndStop(frame);
            EXPECT_FALSE(symbol->bounds().isEmpty()) << name.toStdString();
            // Alpha runs from 0 to 255, so a spill below half opacity, such as a soft edge,
            // passes.
            EXPECT_LT(strongestSpill(*symbol), 128) << name.toStdString() << ", frame " << frame;
        }
    }
}

TEST(Art, EachFontFamilyShowsItsOwnFaceEvenWhenBoldIsAsked)
{
    art::registerFonts();
    const std::pair<const char*, const char*> faces[] = {
        {"Lato", "Lato Regular"},
        {"LatoBold", "Lato Bold"},
        {"LatoBlack", "Lato Black"},
        {"LatoBlackItalic", "Lato Black Italic"},
        {"Groboldov", "Dosis ExtraBold"},
        {"Gill", "Cabin Regular"},
        {"Helvetica", "Liberation Sans Regular"},
    };
    for (const auto& [family, face] : faces) {
        // The bold flag must leave the face as the family sets it: Gill asked for in bold still
        // gives Cabin Regular.
        const QRawFont font = QRawFont::fromFont(vec::fonts::font(family, true));
        EXPECT_EQ((font.familyName() + ' ' + font.styleName()).toStdString(), face);
    }
}

} // namespace
} // namespace brivio
