/*
 * Checks the path from vector art to textures: symbols are drawn to bitmaps, packed into atlas
 * pages, then served from memory or saved to a disk cache and read back. Most inputs are small
 * rectangles, so expected sizes, origins and page positions can be worked out by hand. The fixture
 * holds a sandbox, and a load from the cache finishes when that sandbox is advanced. Builds share
 * the worker thread setting and the cache folder, so the page helper sets the one and clears the
 * other.
 */
#include "game/assets/Assets.h"
#include "game/assets/AssetsBuilder.h"
#include "game/assets/AssetsManager.h"
#include "game/cache/Cache.h"
#include "game/localization/LocaleManager.h"
#include "game/model/Locale.h"
#include "game/utils/BitmapUtils.h"
#include "platform/display/Rendering.h"
#include "platform/runtime/LocalStore.h"
#include "platform/vector/Bitmap.h"
#include "platform/vector/Parallel.h"
#include "platform/vector/Shape.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <QDir>

#include <gmock/gmock.h>

namespace brivio {

namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

std::shared_ptr<vec::Shape> box(const QRectF& rect, const QColor& color = Qt::red)
{
    auto shape = std::make_shared<vec::Shape>();
    shape->fillRect(rect, color);
    return shape;
}

/// One frame for each of these squares' left edges.
std::shared_ptr<vec::Timeline> clipOf(const std::vector<double>& lefts)
{
    // Each callback keeps its own copy of the edge, since the timeline is made after the loop
    // variable has gone.
    std::vector<vec::Timeline::Frame> frames;
    for (const double left : lefts)
        frames.push_back({{}, [left](vec::Container& clip) { clip.addChild(box({left, 0, 4, 4})); }});
    return std::make_shared<vec::Timeline>(frames);
}

// The numeric value goes into the build version: runs with 8 threads use "8 0", "8 1" and "8 2",
// so the values must stay distinct.
enum class Drawn { InTurn, Ahead, AheadWithAnother };

/// The pages of the play screen's art group at scale 1.5, drawn with so many threads at once: in the group's turn;
/// ahead on other threads while this one packs another group's; or ahead together with another group, in one queue.
std::vector<QImage> drawnPages(int threads, Drawn drawn = Drawn::InTurn)
{
    vec::setWorkerThreads(threads);
    const AssetList list = listAssets(ArtGroup::PlayScreen);
    // A version of its own makes the build draw afresh and write its pages to the disk cache.
    AssetsBuilder builder(list.name, QString("%1 %2").arg(threads).arg(static_cast<int>(drawn)),
                          {.scale = 1.5, .useCache = true});
    builder.registerAssets(list.fixed);
    builder.registerAssets(list.scale3);
    builder.registerAssets(list.scale9);
    builder.registerAssets(list.clips);
    std::optional<AssetsManager> other;
    AssetsBuilder together("Together", "1", {.scale = 1.5});
    together.registerAssets(expand({{"VideoSymbol CoinsSymbol"}}));
    if (drawn == Drawn::Ahead) {
        builder.drawAhead();
        other.emplace(AssetList{.name = "Other", .fixed = expand({{"VideoSymbol CoinsSymbol"}})});
        other->init(1.5, false, [] {});
    } else if (drawn == Drawn::AheadWithAnother) {
        const std::array builders{&together, &builder};
        AssetsBuilder::drawAhead(builders);
        bool isPacked = false;
        // The flag is read straight after the call, so a group drawn ahead has to finish packing
        // before generateAssets returns.
        together.generateAssets([&isPacked] { isPacked = true; });
        EXPECT_TRUE(isPacked && together.getImage("Fixed_CoinsSymbol"));
    }
    builder.generateAssets([] {});

    // Page files are numbered from 0 without gaps, so the first missing number ends the loop.
    // Removing the folder keeps a later call from counting leftover files among its own pages.
    QDir folder(Lumisk::defaultFolder());
    std::vector<QImage> pages;
    for (QString page; QFile::exists(page = folder.filePath(QString("%1_%2.png").arg(list.name).arg(pages.size())));)
        pages.emplace_back(page);
    folder.removeRecursively();
    return pages;
}

TextureAtlasItemPtr item(const QString& name, int width, int height)
{
    return std::make_shared<TextureAtlasItem>(TextureAtlasItem{name, vec::makeBitmap({width, height})});
}

class Converter : public testing::Test {
protected:
    /// "complete" or "failed", once for each signal.
    static QString load(Lumisk& converter)
    {
        // Appending shows a repeated signal: two completions would read "completecomplete".
        QString signalled;
        converter.addEventListener(Lumisk::loadComplete, &converter, [&] { signalled += "complete"; });
        converter.addEventListener(Lumisk::loadFailed, &converter, [&] { signalled += "failed"; });
        converter.loadFromCache();
        test::Sandbox::advance();
        // The listeners refer to the local string, and a caller may load the same converter again,
        // so they must go before this returns.
        converter.removeEventListeners();
        return signalled;
    }

    test::Sandbox sandbox;
};

TEST_F(Converter, DrawsAnObjectFromTheCornerOfItsScaledBoundsAndFilters)
{
    // At scale 1.5 the box spans -15 to 1.5 across and -7.5 to 3 down: 16.5 by 10.5, rounded up to
    // 17 by 11. The origin stays unrounded.
    const auto plain = BitmapCreator::convertDisplayObjectToBitmap("a", *box({-10, -5, 11, 7}), 1.5);
    EXPECT_EQ(plain->bitmap.size(), QSize(17, 11));
    EXPECT_EQ(plain->origin, QPointF(15, 7.5));

    const auto shadowed = box({0, 0, 10, 10});
    // The shadow falls 3 units straight down, 6 pixels at scale 2, so the 20 pixel square needs 26
    // rows. Row 19 is the square's last and row 25 the shadow's.
    shadowed->filters = {vec::Filter::dropShadow(3, 90, 0x0000FF, 1, 0)};
    const QImage bitmap = BitmapCreator::convertDisplayObjectToBitmap("b", *shadowed, 2)->bitmap;
    ASSERT_EQ(bitmap.size(), QSize(20, 26));
    EXPECT_EQ(bitmap.pixelColor(10, 19), QColor(Qt::red));
    EXPECT_EQ(bitmap.pixelColor(10, 25), QColor(Qt::blue));
}

TEST_F(Converter, MergesEqualFramesDrawnAtOnePlaceButNeverTheLast)
{
    // The three frames at 0 become one item of 0.3 s. Of the seven at 2, six merge and the last
    // stays alone for 0.1 s. The second item takes its number from its first frame, counted from
    // 1, and its frame reaches back to the clip's zero point: 2 empty pixels plus 4 drawn make a
    // width of 6.
    const auto items = BitmapCreator::convertClipToBitmaps("Pop", *clipOf({0, 0, 0, 2, 2, 2, 2, 2, 2, 2}), 10);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[1]->name, "Pop_04");
    EXPECT_DOUBLE_EQ(items[0]->duration, 0.3);
    EXPECT_DOUBLE_EQ(items[2]->duration, 0.1);
    EXPECT_EQ(items[1]->frame, QRect(-2, 0, 6, 4));
}

TEST_F(Converter, DrawsTheSamePagesOnWorkerThreadsAsOnOneAndWhenDrawnAhead)
{
    // The worded pictures are drawn in the player's language.
    Cache::locale.put(make<Locale>("FR", "fr", "FR"));
    LocaleManager::init({}, {});
    const std::vector<QImage> serial = drawnPages(1);
    // Two empty lists would compare equal, so the serial run must have produced pages first.
    ASSERT_FALSE(serial.empty());
    EXPECT_TRUE(drawnPages(8) == serial);
    EXPECT_TRUE(drawnPages(8, Drawn::Ahead) == serial);
    EXPECT_TRUE(drawnPages(8, Drawn::AheadWithAnother) == serial);
}

TEST_F(Converter, ChoosesThePageSize)
{
    // Both sides come out as powers of two within the limit. 5,000,000 pixels exceed 2048 x 2048 =
    // 4,194,304, so under that limit one page cannot hold them all. The last two cases share an
    // area but not a largest item: 400 wide gives a page 512 wide, 400 tall gives one 1024 tall.
    const std::tuple<qint64, QSize, int, QSize> cases[] = {
        {704, {32, 22}, 2048, {32, 64}},
        {1'000'000, {300, 200}, 2048, {1024, 1024}},
        {1'000'000, {300, 200}, 4096, {1024, 2048}},
        {5'000'000, {100, 100}, 2048, {2048, 2048}},
        {5'000'000, {100, 100}, 4096, {4096, 2048}},
        {50'000, {400, 20}, 2048, {512, 256}},
        {50'000, {20, 400}, 2048, {128, 1024}},
    };
    for (const auto& [area, largest, limit, page] : cases)
        EXPECT_EQ(TextureAtlasCollection::choosePageSize(area, largest, limit), page) << area;
}

TEST_F(Converter, PacksTallestFirstAndGoesBackToEarlierPages)
{
    const TextureAtlasItems items{item("a", 30, 20), item("b", 10, 20), item("c", 50, 8), item("d", 12, 12),
                                  item("e", 62, 40)};
    TextureAtlasCollection collection(64);
    for (const auto& each : items)
        collection.addItem(each);
    EXPECT_THAT([&] { collection.addItem(item("a", 1, 1)); },
                ThrowsMessage<std::exception>(StartsWith("Subtexture name")));
    // With a free pixel on either side, 62 is the widest item that fits a 64 pixel page.
    EXPECT_THAT([&] { collection.addItem(item("f", 63, 1)); },
                ThrowsMessage<std::exception>(StartsWith("Bitmap too large")));
    collection.generateAtlas();

    // Regions are written into the shared items. "e" fills page 0 down to y 41, and with a margin
    // for each neighbour the next row starts at 43. There "a" ends at x 31, "b" runs from 33 to 43
    // and "d" starts at 45. "c", 50 wide, finds no room and opens page 1, whose height of 8 + 2 =
    // 10 is rounded up to 16.
    EXPECT_EQ(items[4]->region, QRect(1, 1, 62, 40));
    EXPECT_EQ(items[1]->region, QRect(33, 43, 10, 20));
    EXPECT_EQ(items[3]->region, QRect(45, 43, 12, 12));
    EXPECT_EQ(items[2]->region, QRect(1, 1, 50, 8));
    EXPECT_EQ(collection.textureNodes().at(1).bitmap().size(), QSize(64, 16));
}

TEST_F(Converter, FillsAPageWithEveryLineOfItsItemsAcrossTheBandsThatItIsCopiedIn)
{
    // A page 1024 pixels wide is filled 512 lines at a time: the tall item crosses two bands, the short one lies in
    // the second.
    TextureAtlasCollection collection(1024);
    const TextureAtlasItems items{item("tall", 600, 900), item("short", 300, 20)};
    for (const auto& each : items) {
        for (int y = 0; y < each->bitmap.height(); ++y) {
            // Blue tells the items apart (600 % 256 = 88, 300 % 256 = 44), while red and green
            // follow line and column. The cast relies on 32 bits per pixel.
            auto* line = reinterpret_cast<QRgb*>(each->bitmap.scanLine(y));
            for (int x = 0; x < each->bitmap.width(); ++x)
                line[x] = qRgba(y % 256, x % 256, each->bitmap.width() % 256, 255);
        }
        collection.addItem(each);
    }
    collection.generateAtlas();

    const QImage& page = collection.textureNodes().at(0).bitmap();
    ASSERT_EQ(page.width(), 1024);
    EXPECT_GT(page.height(), 512);
    for (const auto& each : items)
        EXPECT_TRUE(page.copy(each->region) == each->bitmap) << each->name.toStdString();
}

TEST_F(Converter, TheDiskCacheGivesBackWhatWasBuiltOrSaysThatItCannot)
{
    Lumisk built("Group");
    built.addDisplayObject("Box", box({-12.5, 0, 20, 10}, Qt::green));
    built.addClip("Pop", clipOf({0, 0, 3}), 30);
    built.addButton("Go", {box({0, 0, 4, 4}), box({1, 1, 4, 4})});
    built.generateGpuAssets();
    // The down state starts 1 unit right of and below the up state. Its frame covers both, 0 to 5
    // each way, so it begins at -1 from the down state's own corner.
    EXPECT_EQ(built.getButton("Go")->downState()->frame(), QRectF(-1, -1, 5, 5));
    ASSERT_TRUE(built.saveToCache());

    Lumisk loaded("Group");
    ASSERT_EQ(load(loaded), "complete");
    EXPECT_EQ(loaded.getImage("Box")->pivotX(), 12);
    EXPECT_EQ(display::renderToImage(*loaded.getImage("Box")), display::renderToImage(*built.getImage("Box")));
    EXPECT_EQ(loaded.getAnimation("Pop")->frameDuration(0), built.getAnimation("Pop")->frameDuration(0));
    EXPECT_EQ(loaded.getAnimation("Pop")->frames().at(1).texture->frame(), QRectF(-3, 0, 7, 4));

    for (const char* file : {"Group.xml", "Group_0.xml", "Group_0.png"}) {
        // Saving again restores the file cut short in the previous pass, so just one is damaged at
        // a time.
        ASSERT_TRUE(built.saveToCache());
        ASSERT_TRUE(QFile::resize(Lumisk::defaultFolder() + '/' + file, 60));
        EXPECT_EQ(load(loaded), "failed") << file;
    }
}

TEST_F(Converter, AnInterruptedRebuildDoesNotPassTheOldPagesAsTheNewVersions)
{
    // Tells the two ways apart by timing: a fresh build completes before generateAssets returns, a
    // load from the cache only once the sandbox is advanced. The flag must therefore be noted
    // before the advance.
    const auto comesFromTheCache = [](const QString& version, const char* symbols) {
        AssetsBuilder builder("Group", version, {.useCache = true});
        builder.registerAssets(expand({{symbols}}));
        bool isComplete = false;
        builder.generateAssets([&] { isComplete = true; });
        const bool waited = !isComplete;
        test::Sandbox::advance();
        EXPECT_TRUE(builder.getTexture("Fixed_CoinsSymbol"));
        return waited;
    };
    EXPECT_FALSE(comesFromTheCache("1", "VideoSymbol CoinsSymbol"));
    EXPECT_TRUE(comesFromTheCache("1", "VideoSymbol CoinsSymbol"));

    // This builder is dropped without generating, like a rebuild cut short. That alone clears the
    // mark of a finished cache, so the next build of version 2 draws afresh.
    AssetsBuilder("Group", "2", {.useCache = true});
    EXPECT_FALSE(runtime::LocalStore::load("brivioAssets").get("Group.CacheGenerated").isTruthy());
    EXPECT_FALSE(comesFromTheCache("2", "CoinsSymbol"));
}

TEST_F(Converter, NamesAreTakenOncePerKindAndAGroupServesASymbolOnlyAsItsKind)
{
    const auto throws = [](const char* message) { return ThrowsMessage<std::exception>(testing::StrEq(message)); };
    const auto build = [](AssetList list) {
        auto group = std::make_unique<AssetsManager>(std::move(list));
        group->init(1, false, [] {});
        return group;
    };
    EXPECT_THAT(
        [&] {
            build({.fixed = expand({{"CoinsSymbol"}, {.symbols = "CoinsSymbol", .isLocalized = true}})});
        },
        throws("Asset names must be unique : Fixed_CoinsSymbol"));
    EXPECT_THAT(
        [&] { build({.fixed = expand({{.symbols = "HomeButtonPlaySymbol", .add1Px = true, .isLocalized = true}})}); },
        throws("HomeButtonPlaySymbol is not a timeline symbol"));

    AssetsManager drawnAhead({.name = "Group", .fixed = expand({{"CoinsSymbol"}})});
    // Init must repeat the options used for drawing ahead, so scale 2 is refused after 1. The
    // refusal uses nothing up: the matching init still succeeds, once.
    drawnAhead.drawAhead(1, false);
    EXPECT_THAT([&] { drawnAhead.drawAhead(1, false); }, throws("Group assets are drawn already"));
    EXPECT_THAT([&] { drawnAhead.init(2, false, [] {}); }, throws("Group assets were drawn ahead with other options"));
    drawnAhead.init(1, false, [] {});
    EXPECT_TRUE(drawnAhead.getFixed("CoinsSymbol", true));
    EXPECT_THAT([&] { drawnAhead.init(1, false, [] {}); }, throws("Group assets cannot be initialised twice"));

    const auto group = build({.fixed = expand({{"CoinsSymbol"}}), .scale9 = {{{"CoinsSymbol"}, 2, 4, 4, 2}}});
    EXPECT_TRUE(group->getScale9("CoinsSymbol", true));
    EXPECT_THAT([&] { (void)group->getFixed("VideoSymbol", true); },
                throws("Unknown fixed size asset class : VideoSymbol"));
    EXPECT_THAT([&] { (void)group->getClip("CoinsSymbol"); }, throws("Unknown clip asset class : CoinsSymbol"));

    Lumisk converter("Group");
    converter.addDisplayObject("Pop_1", box({0, 0, 4, 4}));
    EXPECT_THAT(
        [&] {
            converter.addDisplayObject("Pop_1", box({0, 0, 4, 4}));
        },
        throws("An object with that name already exists - Pop_1"));
    // Frame numbers have as many digits as the frame count: ten frames gave "Pop_04", two give
    // "Pop_1", which the object already holds. The clash surfaces when the atlas is generated, not
    // here.
    converter.addClip("Pop", clipOf({0, 2}), 30);
    EXPECT_THAT([&] { converter.generateGpuAssets(); }, throws("Subtexture name already in use - Pop_1"));
}

TEST_F(Converter, RasterizingPutsABitmapWhereTheSourceWas)
{
    vec::Container parent;
    const auto source = box({-2, 1, 10, 5});
    source->setPosition({30, 40});
    source->setScale(2);
    parent.addChild(source);

    // Doubled and moved to 30, 40, the box covers 26, 42, 20, 10 in the parent. The bitmap goes in
    // ahead of the source, which moves from index 0 to 1 and stays there as a hidden child.
    EXPECT_EQ(rasterize(*source)->boundsInParent(), source->boundsInParent());
    EXPECT_EQ(parent.indexOf(*source), 1);
    EXPECT_FALSE(source->visible);
}

} // namespace

} // namespace brivio
