#pragma once

#include "game/assets/Asset.h"
#include "game/lumisk/Lumisk.h"

#include <future>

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
    void drawAtlases();
    [[nodiscard]] const Lumisk& finished() const;

    QString name_;
    Options options_;
    Lumisk converter_;
    std::vector<Registered> assets_;
    bool rebuild_ = true;
    bool ready_ = false;
    /// Last, so that it is waited for before anything that it uses goes.
    std::future<void> drawing_;
};

} // namespace brivio
