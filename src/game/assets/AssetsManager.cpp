/*
 * Builds one group's textures and clips, keeps them by symbol and makes display objects from them
 * on request. A builder does the drawing and lives only from drawAhead() or init() until its
 * results are taken over. init() succeeds once, optionally after drawAhead() with the same
 * options; its completion fills the maps, frees the builder and only then calls the caller back.
 * Until the maps are full, find() makes the getters throw.
 */
#include "game/assets/AssetsManager.h"

#include "game/AppParams.h"
#include "game/assets/AssetsBuilder.h"
#include "game/utils/BitmapUtils.h"
#include "game/utils/Printable.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Memory.h"

namespace brivio {

namespace {

const runtime::Logger logger{"AssetsManager"};

template<class Image>
display::Ptr<Image> makeImage(const auto& built, bool withFilterMargins)
{
    // The image is new at each call, while the built textures are used again. Without filter
    // margins it gets default insets.
    return display::make<Image>(built.textures, withFilterMargins ? built.margins : display::Insets());
}

} // namespace

AssetsManager::AssetsManager(AssetList assets)
    : assets_(std::make_unique<AssetList>(std::move(assets)))
{
}

// Defined where AssetsBuilder is a complete type, as std::unique_ptr needs to delete one.
AssetsManager::~AssetsManager() = default;

void AssetsManager::drawAhead(double scale, bool generateMipMaps)
{
    AssetsManager* const self = this;
    drawAhead({&self, 1}, scale, generateMipMaps);
}

void AssetsManager::drawAhead(std::span<AssetsManager* const> managers, double scale, bool generateMipMaps)
{
    std::vector<AssetsBuilder*> builders;
    for (AssetsManager* manager : managers) {
        // Also catches a manager listed twice in one call, since its first turn sets
        // drawnAheadWith_.
        if (manager->isStarted_ || manager->drawnAheadWith_)
            throw runtime::Error(manager->assets_->name + " assets are drawn already");
        manager->makeBuilder(scale, generateMipMaps);
        manager->drawnAheadWith_ = {scale, generateMipMaps};
        builders.push_back(manager->builder_.get());
    }
    // One call for all the builders, so that their drawings share a single task.
    AssetsBuilder::drawAhead(builders);
}

void AssetsManager::init(double scale, bool generateMipMaps, std::function<void()> onComplete)
{
    // The margins and grids are worked out later from init()'s scale, so it must equal the one the
    // textures were drawn at. Drawn ahead at 2, a call with 1.5 throws here, before isStarted_ is
    // set, and a later call with 2 still works.
    if (drawnAheadWith_ && drawnAheadWith_ != std::pair(scale, generateMipMaps))
        throw runtime::Error(assets_->name + " assets were drawn ahead with other options");
    if (std::exchange(isStarted_, true))
        throw runtime::Error(assets_->name + " assets cannot be initialised twice");
    logger.info("Initializing {0} (V.{1}) assets ...", assets_->name, assets_->version);
    // After drawing ahead, the existing builder holds the drawing; a new one would start from
    // nothing.
    if (!drawnAheadWith_)
        makeBuilder(scale, generateMipMaps);
    // The order matters: the textures come out of the builder before it is freed, and the caller
    // is told last, when the getters already work.
    builder_->generateAssets([this, scale, onComplete = std::move(onComplete)] {
        takeTextures(scale);
        releaseBuilder();
        onComplete();
    });
}

void AssetsManager::makeBuilder(double scale, bool generateMipMaps)
{
    builder_ = std::make_unique<AssetsBuilder>(assets_->name, assets_->version,
                                               AssetsBuilder::Options{.scale = scale,
                                                                      .generateMipMaps = generateMipMaps,
                                                                      .useCache = AppParams::PRESET.CACHE_ASSETS});
    // The four kinds share the builder's single list of names, so an asset name used by two kinds
    // throws as well.
    builder_->registerAssets(assets_->fixed);
    builder_->registerAssets(assets_->scale3);
    builder_->registerAssets(assets_->scale9);
    builder_->registerAssets(assets_->clips);
}

void AssetsManager::takeTextures(double scale)
{
    logger.info("Rendering complete, generating textures ...");
    const auto texture = [this](const auto& asset) { return builder_->getTexture(asset.assetName()); };
    const auto margins = [scale](const Asset& asset) { return getFiltersMargin(asset.filters, scale); };

    // The builder knows assets by assetName(), but the maps are keyed by symbol, which is what the
    // getters are asked for.
    for (const auto& asset : assets_->fixed)
        fixed_[asset.symbol] = {texture(asset), margins(asset)};
    for (const auto& asset : assets_->scale3) {
        // The converter gets the start and the length of the stretching part in scaled pixels, not
        // its end: start 10 and end 30 at scale 2 become 20 and 40.
        const double stretching = (asset.end - asset.start) * scale;
        scale3_[asset.symbol] = {{texture(asset), asset.start * scale, stretching, asset.direction}, margins(asset)};
    }
    for (const auto& asset : assets_->scale9)
        scale9_[asset.symbol] = {{texture(asset), asset.getGrid(scale)}, margins(asset)};
    for (const auto& asset : assets_->clips)
        clips_[asset.symbol] = builder_->getClip(asset.assetName());
    // Set after the last map is filled, so find() cannot serve a half-built group.
    isFinished_ = true;
}

void AssetsManager::releaseBuilder()
{
    logger.info("Assets generation complete, disposing Lumisk instance and garbage collecting ...");
    const runtime::Memory before = runtime::Memory::measure();
    const runtime::Millis start = runtime::Clock::elapsed();
    // Must come before the count below, which includes this builder while it lives. With three
    // groups drawn together, the count after each reset is 2, 1 and 0, and only the third gives
    // memory back.
    builder_.reset();
    // Given back to the system once the last group drawn at the same time is done: until then the next group's
    // bitmaps and pages would only take it again, page by page.
    if (AssetsBuilder::liveCount() == 0)
        runtime::Memory::releaseUnused();

    const runtime::Memory after = runtime::Memory::measure();
    logger.info(
        "Done (Private memory before : {0} , after : {1} , Total memory before : {2} , after : {3} , GC : {4}ms).",
        getPrintableSize(before.privateBytes), getPrintableSize(after.privateBytes),
        getPrintableSize(before.totalBytes), getPrintableSize(after.totalBytes),
        (runtime::Clock::elapsed() - start).count());
}

template<class T>
const T& AssetsManager::find(const QHash<QString, T>& built, const QString& symbol, const char* whenUnknown) const
{
    // Tested before the lookup, so that asking too early is not reported as an unknown symbol.
    if (!isFinished_)
        throw runtime::Error("Assets generation is not finished yet!");
    const auto found = built.constFind(symbol);
    if (found == built.constEnd())
        throw runtime::Error(whenUnknown + symbol);
    return *found;
}

display::Ptr<display::Image> AssetsManager::getFixed(const QString& symbol, bool withFilterMargins) const
{
    return makeImage<display::Image>(find(fixed_, symbol, "Unknown fixed size asset class : "), withFilterMargins);
}

display::Ptr<display::Scale3Image> AssetsManager::getScale3(const QString& symbol, bool withFilterMargins) const
{
    return makeImage<display::Scale3Image>(find(scale3_, symbol, "Unknown scale 3 asset class : "), withFilterMargins);
}

display::Ptr<display::Scale9Image> AssetsManager::getScale9(const QString& symbol, bool withFilterMargins) const
{
    return makeImage<display::Scale9Image>(find(scale9_, symbol, "Unknown scale 9 asset class : "), withFilterMargins);
}

display::Ptr<display::FrameClip> AssetsManager::getClip(const QString& symbol) const
{
    // The stored clip serves as a template: each caller gets a copy, and the one in the map is not
    // handed out.
    return find(clips_, symbol, "Unknown clip asset class : ")->clone();
}

} // namespace brivio
