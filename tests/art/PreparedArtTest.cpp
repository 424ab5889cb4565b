/*
 * Compares the prepared symbol library with the one built from the sources, by names, frame
 * counts, bounds and pixels. Symbols are created from both libraries, set to the same frame and
 * drawn at three scales; compare then counts the pixels that differ, and the test allows a small
 * number of them. A last test cuts prepared data in half and expects the loss to be noticed.
 */
#include "game/art/Art.h"

#include "platform/vector/Bitmap.h"
#include "platform/vector/Timeline.h"

#include <gtest/gtest.h>

namespace brivio {
namespace {

/// Antialiasing may differ a little where outlines are cut into curves at another step: a pixel "differs" beyond
/// this, and only a few may do so.
constexpr int LEVELS = 8;
// The larger of the two limits holds: 0.002 of a 100 by 100 bitmap is 20 pixels, while a 30 by 30
// one would get 1.8 and so gets 4.
constexpr double DIFFERING_SHARE = 0.002;
constexpr int DIFFERING_PIXELS = 4;

struct Difference {
    int differing = 0;
    int largest = 0;
};

// Walks both images by the size of expected, four bytes to a pixel, so actual must be at least as
// large and of a 32-bit format.
Difference compare(const QImage& expected, const QImage& actual)
{
    Difference difference;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto* got = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            int pixel = 0;
            // The shifts 0, 8, 16 and 24 take the four channels in turn, and the pixel counts by
            // its worst one: a difference of 8 passes, 9 counts.
            for (int shift = 0; shift < 32; shift += 8)
                pixel = std::max(
                    pixel,
                    std::abs(static_cast<int>(want[x] >> shift & 0xFF) - static_cast<int>(got[x] >> shift & 0xFF)));
            difference.largest = std::max(difference.largest, pixel);
            difference.differing += pixel > LEVELS ? 1 : 0;
        }
    }
    return difference;
}

// A symbol that is no timeline counts as one frame, and showFrame leaves it as it is.
int framesOf(vec::Container& symbol)
{
    auto* timeline = dynamic_cast<vec::Timeline*>(&symbol);
    return timeline ? timeline->totalFrames() : 1;
}

void showFrame(vec::Container& symbol, int frame)
{
    if (auto* timeline = dynamic_cast<vec::Timeline*>(&symbol))
        timeline->gotoAndStop(frame);
}

TEST(PreparedArt, HoldsEverySymbolOfTheSourcesWithItsPackage)
{
    ASSERT_EQ(art::symbols().names(), art::sourceSymbols().names());
    EXPECT_EQ(art::symbols().resolve("com.brivio.assets.achievements.AchievementWonCrown"), "AchievementWonCrown");
    EXPECT_EQ(art::symbols().resolve("com.brivio.assets.AchievementWonCrown"), std::nullopt);
}

TEST(PreparedArt, DrawsEveryFrameOfEverySymbolAsItsSourceDoesAtEveryScale)
{
    for (const QString& name : art::sourceSymbols().names()) {
        const vec::ContainerPtr source = art::sourceSymbols().create(name);
        const vec::ContainerPtr prepared = art::symbols().create(name);
        ASSERT_EQ(framesOf(*prepared), framesOf(*source)) << name.toStdString();
        for (int frame = 1; frame <= framesOf(*source); ++frame) {
            showFrame(*source, frame);
            showFrame(*prepared, frame);
            const QRectF bounds = source->bounds();
            // Bounds that agree to a millionth keep the two bitmaps alike in size before compare
            // reads them row by row.
            ASSERT_NEAR((prepared->bounds().topLeft() - bounds.topLeft()).manhattanLength(), 0, 1e-6)
                << name.toStdString();
            ASSERT_NEAR(prepared->bounds().width(), bounds.width(), 1e-6) << name.toStdString();
            ASSERT_NEAR(prepared->bounds().height(), bounds.height(), 1e-6) << name.toStdString();
            for (const double scale : {1.0, 1.5, 2.0}) {
                const QImage expected = vec::toBitmap(*source, scale);
                const QImage actual = vec::toBitmap(*prepared, scale);
                const Difference difference = compare(expected, actual);
                const double allowed =
                    std::max<double>(DIFFERING_PIXELS, DIFFERING_SHARE * expected.width() * expected.height());
                EXPECT_LE(difference.differing, allowed) << name.toStdString() << ", frame " << frame << " at scale "
                                                         << scale << ": largest difference " << difference.largest;
            }
        }
    }
}

TEST(PreparedArt, RefusesDamagedData)
{
    QByteArray prepared = art::sourceSymbols().prepare();
    prepared.truncate(prepared.size() / 2);
    vec::SymbolLibrary library;
    EXPECT_ANY_THROW(library.addPrepared("not prepared"));
    // Half of the data is still accepted here; the loss must show when the last symbol is created.
    library.addPrepared(prepared);
    EXPECT_ANY_THROW(std::ignore = library.create(library.names().back()));
}

} // namespace
} // namespace brivio
