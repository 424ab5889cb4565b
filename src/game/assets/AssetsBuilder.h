#pragma once

#include "game/assets/Asset.h"
#include "game/lumisk/Lumisk.h"

#include <future>
#include <span>

namespace brivio {

/// Runs the converter over the assets of one group, or takes its earlier result from the disk cache.
class AssetsBuilder : public runtime::Owner {
public:
    struct Options {
        double scale = 1;
        bool generateMipMaps = false;
        bool useCache = false;
    };

    AssetsBuilder(QString name, const QString& version, Options options);
    /// Waits for a drawing ahead that it shares with other groups' builders.
    ~AssetsBuilder();
    /// How many builders there are: while one is left, the memory that the others freed will serve it again.
    [[nodiscard]] static int liveCount();
    AssetsBuilder(const AssetsBuilder&) = delete;
    AssetsBuilder& operator=(const AssetsBuilder&) = delete;

    /// Throws when a name is taken.
    template<class Kind>
    void registerAssets(const std::vector<Kind>& assets)
    {
        for (const Kind& asset : assets) {
            if constexpr (std::is_same_v<Kind, ClipAsset>)
                add({asset.assetName(), asset, asset.fps});
            else
                add({asset.assetName(), asset});
        }
    }

    /// Starts drawing the registered assets on other threads, unless the cache is to be tried, so that the drawing
    /// of this group overlaps what the GL thread does meanwhile. generateAssets() then waits for it.
    void drawAhead();
    /// The same for several groups at once, in one queue, the costliest drawings of all first: a group's long
    /// drawings then start at once instead of after the groups before it. Each generateAssets() waits for them all.
    static void drawAhead(std::span<AssetsBuilder* const> builders);
    /// Waits for the drawings started ahead that may still run: a process that ends must not take the drawing
    /// threads' pool down under them.
    static void waitForDrawingsAhead();
    /// Completes inside this call, unless the cache is tried first. The completion may destroy the builder.
    void generateAssets(std::function<void()> onComplete);

    [[nodiscard]] display::TexturePtr getTexture(const QString& assetName) const;
    [[nodiscard]] display::Ptr<display::Image> getImage(const QString& assetName) const;
    [[nodiscard]] display::Ptr<display::FrameClip> getClip(const QString& assetName) const;

private:
    struct Registered {
        QString name;
        Asset asset;
        double fps = 0;
    };

    void add(Registered asset);
    void checkCache(const QString& version);
    void setCacheGenerated(bool generated) const;
    [[nodiscard]] bool isEverythingLoaded() const;
    void drawSources();
    /// On the thread that draws: the symbols are built beforehand, on the workers.
    void addSources(std::vector<vec::ContainerPtr> symbols);
    void drawAtlases();
    [[nodiscard]] const Lumisk& finished() const;

    QString name_;
    Options options_;
    Lumisk converter_;
    std::vector<Registered> assets_;
    bool rebuild_ = true;
    bool ready_ = false;
    std::shared_future<void> drawing_;
};

} // namespace brivio
