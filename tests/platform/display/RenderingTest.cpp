/*
 * Draws display objects from tiny pictures written as letters and compares the rendered pixels
 * with another such string. A string like "RG/BW" passes through picture() and texture() to become
 * a texture, a test builds objects from it, and drawn() renders them and turns the pixels back
 * into letters. Some objects are locals rendered by themselves, others are children of the
 * fixture's stage, which is then rendered as a whole. The fixture disposes of the stage's children
 * afterwards, so a test can leave them in place.
 */
#include "platform/display/Rendering.h"
#include "platform/display/Batcher.h"
#include "platform/display/Quad.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/StageTest.h"
#include "platform/display/VectorView.h"
#include "platform/vector/BitmapNode.h"

using namespace display;

namespace {

using RenderingTest = test::StageTest;

// Each entry is fully opaque or fully transparent, so its plain and premultiplied values are equal
// and pixels can be compared exactly.
const std::map<QChar, QRgb> PALETTE{
    {'.', 0x00000000}, {'R', 0xFFFF0000}, {'G', 0xFF00FF00}, {'B', 0xFF0000FF}, {'W', 0xFFFFFFFF}};

// The first row sets the width, so no later row may be shorter. A letter outside the palette makes
// at() throw.
QImage picture(const QString& rows)
{
    const QStringList lines = rows.split('/');
    QImage image(QSize(lines[0].size(), lines.size()), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, PALETTE.at(lines[y][x]));
    }
    return image;
}

TexturePtr texture(const QString& rows)
{
    return Texture::fromImage(picture(rows));
}

// The inverse of picture(), with '?' for any blend of colours.
QString drawn(Object& object, std::optional<QRectF> area = {})
{
    const QImage image = renderToImage(object, area);
    QStringList lines(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto entry = std::ranges::find(PALETTE, image.pixel(x, y), [](const auto& e) { return e.second; });
            lines[y] += entry == PALETTE.end() ? '?' : entry->first;
        }
    }
    return lines.join('/');
}

TEST_F(RenderingTest, RegionsFramesAndMarginsLandWhereTheyBelong)
{
    const auto atlas = texture("RGB/BWR");
    // The region is the atlas's middle column, G above W. The frame begins at (-2, -1), which puts
    // it two pixels right and one down in a 4 by 3 picture.
    Image trimmed(atlas->subTexture({1, 0, 1, 2}, QRectF(-2, -1, 4, 3)));
    EXPECT_EQ(drawn(trimmed), "..../..G./..W.");

    // The zero is the top margin. The margins of one pixel at the other sides lie outside the
    // bounds, so the 3 by 2 atlas measures 1 by 1 with G at its origin.
    Image shadowed(atlas, {0, 1, 1, 1});
    EXPECT_EQ(drawn(shadowed), "G");
    EXPECT_EQ(drawn(shadowed, QRectF(-1, 0, 3, 2)), "RGB/BWR");
}

TEST_F(RenderingTest, AStretchedRegionTakesNothingFromItsNeighbours)
{
    // Red surrounds the green pixel in the texture, so sampling past the region's edge would show
    // as R or '?'.
    const auto image = stage.add<Image>(texture("RRR/RGR/RRR")->subTexture({1, 1, 1, 1}));
    image->setSize(5, 2);
    image->setPosition(1, 0);
    EXPECT_EQ(drawn(stage, QRectF(0, 0, 7, 2)), ".GGGGG./.GGGGG.");
}

TEST_F(RenderingTest, SlicesKeepTheirEndsAndTilesRepeat)
{
    Scale9Image nine({texture("RGB/GWG/BGR"), {1, 1, 1, 1}});
    nine.setSize(5, 4);
    EXPECT_EQ(drawn(nine), "RGGGB/GWWWG/GWWWG/BGGGR");

    // The ends are six pixels each, but only four are available, so they shrink to two each and
    // the white centre vanishes.
    Scale9Image cramped({texture("RRRRRRWBBBBBB"), {6, 0, 1, 1}});
    cramped.setWidth(4);
    EXPECT_EQ(drawn(cramped), "RRBB");

    // Doubling the width doubles the ends' height too: 2 + 2 of the 5 rows, leaving one for the
    // middle.
    Scale3Image three({texture("R/G/B"), 1, 1, Direction::Vertical});
    three.setSize(2, 5);
    EXPECT_EQ(drawn(three), "RR/RR/GG/BB/BB");

    TiledImage tiles(texture("RG/BW"));
    tiles.setSize(5, 3);
    EXPECT_EQ(drawn(tiles), "RGRGR/BWBWB/RGRGR");
}

TEST_F(RenderingTest, ClipsNestAndFollowTheirContainer)
{
    const auto outer = stage.add<Container>();
    outer->setPosition(1, 1);
    outer->setClipRect(QRectF(0, 0, 3, 2));
    const auto inner = outer->add<Container>();
    // In stage coordinates the outer clip spans x 1 to 4 and y 1 to 3, the inner one x 2 to 11 and
    // y -4 to 2. They share two pixels of row 1.
    inner->setClipRect(QRectF(1, -5, 9, 6));
    inner->add<Quad>(9, 9, 0xFF0000)->setPosition(-3, -3);
    EXPECT_EQ(drawn(stage, QRectF(0, 0, 5, 3)), "...../..RR./.....");
}

TEST_F(RenderingTest, AMaskKeepsWhatLiesUnderItsOpaquePixels)
{
    stage.add<Quad>(4, 2, 0x0000FF);
    const auto masked = stage.add<Container>();
    masked->setX(1);
    masked->add<Quad>(9, 9, 0x00FF00);
    masked->setMask(make<Image>(texture("W./WW")));
    EXPECT_EQ(drawn(stage, QRectF(0, 0, 4, 2)), "BGBB/BGGB");
}

TEST_F(RenderingTest, AlphaIsInheritedAndTintMultiplies)
{
    const auto parent = stage.add<Container>();
    parent->setAlpha(0.5);
    const auto image = parent->add<Image>(texture("W"));
    image->setColor(0xFF8000);
    image->setAlpha(0.5);
    // The alphas multiply to 0.25, so the tint's 255, 128 and 0 become 64, 32 and 0 over black.
    EXPECT_EQ(screenshot().pixel(0, 0), qRgb(64, 32, 0));
}

TEST_F(RenderingTest, ImagesOfOneAtlasShareADrawCall)
{
    const auto atlas = texture("RGB/BWR/RGB");
    for (int index = 0; index < 50; ++index) {
        stage.add<Image>(atlas->subTexture({1, 1, 1, 1}))->setX(index);
        stage.add<Scale9Image>(Scale9Textures{atlas, {1, 1, 1, 1}})->setColor(index);
    }
    std::ignore = screenshot();
    EXPECT_EQ(Batcher::lastDrawCallCount(), 1);
}

TEST_F(RenderingTest, APictureTooLargeForTheGpuStillShows)
{
    QImage wide(Texture::MAX_SIZE * 5, 1, QImage::Format_RGB32);
    wide.fill(Qt::red);
    Image image(Texture::fromImage(wide));
    EXPECT_EQ(drawn(image, QRectF(wide.width() - 2, 0, 3, 1)), "RR.");
}

TEST_F(RenderingTest, VectorArtLiesAboveEverythingAndTakesTaps)
{
    const auto art = std::make_shared<vec::BitmapNode>(picture("GG/GG"));
    const auto view = stage.overlay().add<VectorView>(art);
    view->onTap(*art, note("tap"));
    stage.add<Quad>(3, 1, 0xFF0000);
    EXPECT_EQ(drawn(stage, QRectF(0, 0, 3, 1)), "GGR");

    art->x = 1;
    view->refresh();
    EXPECT_EQ(drawn(stage, QRectF(0, 0, 3, 1)), "RGG");
    // The art now covers x from 1 to 3, so the first tap misses it and only the second is logged.
    pilot.tap(0.5, 1);
    pilot.tap(2, 1);
    EXPECT_EQ(takeLog(), "tap");
}

} // namespace
