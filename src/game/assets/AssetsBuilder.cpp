/*
 * Turns a group's registered assets into pictures in a converter, by drawing them or by loading
 * them from the disk cache. The constructor chooses between the two through checkCache(), and the
 * assets must be registered before drawing or loading starts. Drawing may run ahead on another
 * thread, shared by several builders through one future; drawAtlases() joins it on the calling
 * thread before it makes the GPU assets. The getters throw until ready_ is set, just before the
 * completion is called.
 */
#include "game/assets/AssetsBuilder.h"

#include "platform/runtime/Guard.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/Logger.h"
#include "platform/vector/Parallel.h"

#include <atomic>
#include <future>
#include <utility>
#include <vector>

namespace brivio {

namespace {

const runtime::Logger logger{"AssetsBuilder"};

std::atomic<int> liveBuilders = 0;

/// On the thread that starts them.
std::vector<std::shared_future<void>>& drawingsAhead()
{
    static std::vector<std::shared_future<void>> started;
    return started;
}

runtime::LocalStore& cacheStore()
{
    // One store serves all the builders, so the keys start with the group's name to keep their
    // entries apart.
    return runtime::LocalStore::open("brivioAssets");
}

auto millisSince(runtime::Millis start)
{
    return (runtime::Clock::elapsed() - start).count();
}

} // namespace

AssetsBuilder::AssetsBuilder(QString name, const QString& version, Options options)
    : name_(std::move(name))
    , options_(options)
    , converter_(name_)
{
    ++liveBuilders;
    // Without the cache, rebuild_ keeps its initial true and generateAssets() draws at once.
    if (options_.useCache)
        checkCache(version);
}

AssetsBuilder::~AssetsBuilder()
{
    // The drawing task holds plain pointers to its builders and reads their assets_, so none of
    // them may go before it ends.
    if (drawing_.valid())
        drawing_.wait();
    --liveBuilders;
}

int AssetsBuilder::liveCount()
{
    return liveBuilders;
}

void AssetsBuilder::checkCache(const QString& version)
{
    const amf::Value cachedVersion = cacheStore().get(name_ + ".Version");
    const bool generated = cacheStore().get(name_ + ".CacheGenerated").isTruthy();
    logger.info("Using cache for assets : {0} -> cachedVersion = {1} ; generated = {2}", name_, cachedVersion,
                generated);

    // A missing version alone does not force a rebuild; a missing or false generated flag does.
    // With "1.2" stored as generated and "1.3" passed in, rebuild_ becomes true, and "1.3" is
    // stored with a false flag until the new pages are saved.
    rebuild_ = !generated || (!cachedVersion.isNull() && cachedVersion != amf::Value(version));
    if (rebuild_)
        logger.info("{0}'s assets will be rebuilt.", name_);
    // Both in one write: an interrupted rebuild must not leave the old pages marked as the new version's.
    cacheStore().data()[name_ + ".Version"] = version;
    setCacheGenerated(!rebuild_);
}

void AssetsBuilder::setCacheGenerated(bool generated) const
{
    cacheStore().data()[name_ + ".CacheGenerated"] = generated;
    if (!cacheStore().flush())
        logger.warn("The state of the {0} cache was not saved.", name_);
}

void AssetsBuilder::add(Registered asset)
{
    // The name is the key under which the converter gives the picture back, so two assets of one
    // builder cannot share it, whatever their kinds.
    if (std::ranges::find(assets_, asset.name, &Registered::name) != assets_.end())
        throw runtime::Error("Asset names must be unique : " + asset.name);
    assets_.push_back(std::move(asset));
}

void AssetsBuilder::generateAssets(std::function<void()> onComplete)
{
    logger.info("Generating {0} assets ...", name_);
    if (rebuild_) {
        drawAtlases();
        return onComplete();
    }

    // Holds its own copy of onComplete, as the listeners may run after this call has returned. No
    // drawing ahead exists on this path, because drawAhead() skips builders that try the cache, so
    // drawAtlases() draws from the sources.
    const auto drawInstead = [this, onComplete] {
        logger.info("Loading assets from the cache failed. Rebuilding them ...");
        setCacheGenerated(false);
        drawAtlases();
        // Must stay last: the completion may destroy this builder.
        onComplete();
    };
    converter_.addEventListener(Lumisk::loadFailed, this, drawInstead);
    converter_.addEventListener(Lumisk::loadComplete, this, [this, onComplete, drawInstead] {
        // A cache that loads but lacks even one registered name counts as failed, and the whole
        // group is drawn again.
        if (!isEverythingLoaded())
            return drawInstead();
        logger.info("{0} assets were cached, loading complete.", name_);
        ready_ = true;
        onComplete();
    });
    converter_.loadFromCache();
}

bool AssetsBuilder::isEverythingLoaded() const
{
    return std::ranges::all_of(assets_, [this](const Registered& each) {
        return converter_.getImage(each.name) || converter_.getAnimation(each.name);
    });
}

void AssetsBuilder::drawAhead()
{
    AssetsBuilder* const self = this;
    drawAhead({&self, 1});
}

void AssetsBuilder::drawAhead(std::span<AssetsBuilder* const> builders)
{
    std::vector<AssetsBuilder*> drawn;
    std::ranges::copy_if(builders, std::back_inserter(drawn),
                         [](const AssetsBuilder* builder) { return builder->rebuild_ && !builder->drawing_.valid(); });
    if (drawn.empty())
        return;
    const std::shared_future<void> drawing =
        std::async(std::launch::async, [drawn] {
            // The trees of every group are built on the workers together, and dressed on this thread, which logs a
            // missing frame.
            std::vector<std::pair<AssetsBuilder*, std::size_t>> assets;
            // Flattens the groups into one work list. Builders with 3 and 2 assets give five
            // entries, where index 3 is the second builder's asset 0.
            for (AssetsBuilder* builder : drawn) {
                for (std::size_t index = 0; index < builder->assets_.size(); ++index)
                    assets.emplace_back(builder, index);
            }
            std::vector<vec::ContainerPtr> symbols(assets.size());
            vec::forEachInParallel(assets.size(), [&assets, &symbols](std::size_t index) {
                const auto& [builder, which] = assets[index];
                // Each call writes only the slot of its own index, so the vector needs no lock and
                // keeps the order of the work list.
                symbols[index] = builder->assets_[which].asset.makeSymbol();
            });
            std::vector<Lumisk::Drawing> drawings;
            auto symbol = symbols.begin();
            for (AssetsBuilder* builder : drawn) {
                // Cuts the flat list back into groups, which relies on the same builder order as
                // above: with 3 and 2 assets the slices hold indices 0 to 2 and 3 to 4.
                const auto end = symbol + static_cast<std::ptrdiff_t>(builder->assets_.size());
                builder->addSources({std::make_move_iterator(symbol), std::make_move_iterator(end)});
                symbol = end;
                std::ranges::move(builder->converter_.takeDrawings(), std::back_inserter(drawings));
            }
            Lumisk::draw(drawings);
        }).share();
    for (AssetsBuilder* builder : drawn)
        builder->drawing_ = drawing;
    // Kept besides the builders' copies, so that waitForDrawingsAhead() needs no builder to find
    // the drawing.
    drawingsAhead().push_back(drawing);
}

void AssetsBuilder::waitForDrawingsAhead()
{
    // The exchange empties the list, so a second call finds nothing to wait for. wait() does not
    // rethrow what a drawing threw; get() in drawAtlases() does.
    for (const auto& drawing : std::exchange(drawingsAhead(), {}))
        drawing.wait();
}

void AssetsBuilder::drawSources()
{
    // The trees are built on worker threads, and dressed on this one, which logs a missing frame.
    std::vector<vec::ContainerPtr> symbols(assets_.size());
    vec::forEachInParallel(assets_.size(),
                           [this, &symbols](std::size_t index) { symbols[index] = assets_[index].asset.makeSymbol(); });
    addSources(std::move(symbols));
    converter_.drawSources();
}

void AssetsBuilder::addSources(std::vector<vec::ContainerPtr> symbols)
{
    // The symbols must match assets_ slot for slot, and each is moved out as it is used.
    for (std::size_t index = 0; index < assets_.size(); ++index) {
        const auto& [name, asset, fps] = assets_[index];
        const vec::ContainerPtr instance = asset.getInstance(std::move(symbols[index]));
        // The type of the built instance decides here, not the kind it was registered as. fps is
        // used only for a timeline.
        if (const auto timeline = std::dynamic_pointer_cast<vec::Timeline>(instance))
            converter_.addClip(name, timeline, fps, options_.scale);
        else
            converter_.addDisplayObject(name, instance, options_.scale);
    }
}

void AssetsBuilder::drawAtlases()
{
    // Blocks until all the groups drawn in the same task are done, not just this one, and rethrows
    // an exception from that task.
    if (drawing_.valid())
        drawing_.get();
    else
        drawSources();

    // Taken after the sources are drawn, so the logged times leave out that drawing and the wait
    // for it.
    const runtime::Millis start = runtime::Clock::elapsed();
    converter_.generateMipMaps = options_.generateMipMaps;
    converter_.generateGpuAssets();
    const auto drawing = millisSince(start);
    logger.info("Generated {0} assets in {1}ms", name_, drawing);

    // The flag is set only once the pages are saved: a failed save leaves it false, and the next
    // start rebuilds. A total of 150 ms with 120 ms of generation logs 30 ms of caching.
    if (options_.useCache && converter_.saveToCache()) {
        setCacheGenerated(true);
        const auto total = millisSince(start);
        logger.info("Generated and cached {0} assets in {1}ms (generation : {2}ms, caching : {3}ms)", name_, total,
                    drawing, total - drawing);
    }
    ready_ = true;
}

const Lumisk& AssetsBuilder::finished() const
{
    // getTexture() passes this check too, by way of getImage().
    if (!ready_)
        throw runtime::Error(name_ + " assets have not been generated yet !");
    return converter_;
}

display::TexturePtr AssetsBuilder::getTexture(const QString& assetName) const
{
    const auto image = getImage(assetName);
    if (!image)
        throw runtime::Error(assetName + " is not a still picture");
    return image->texture();
}

display::Ptr<display::Image> AssetsBuilder::getImage(const QString& assetName) const
{
    return finished().getImage(assetName);
}

display::Ptr<display::FrameClip> AssetsBuilder::getClip(const QString& assetName) const
{
    return finished().getAnimation(assetName);
}

} // namespace brivio
