#pragma once

#include "platform/display/FrameClip.h"
#include "platform/display/SlicedImage.h"

#include <QHash>

#include <span>

namespace brivio {

struct AssetList;
class AssetsBuilder;

/// Builds one art group and then serves new images over its shared textures. With `withFilterMargins`, an image's
/// size, pivot and bounds leave out the baked shadow or glow, which spills around it.
class AssetsManager {
public:
    explicit AssetsManager(AssetList assets);
    ~AssetsManager();

    /// Starts drawing the group on other threads, for an init() with the same options, which then packs what was
    /// drawn. Meanwhile the calling thread goes on with other work, such as packing the group before.
    void drawAhead(double scale, bool generateMipMaps);
    /// The same for several groups, drawn together, the costliest drawings of all first. Throws when one of them is
    /// drawn already.
    static void drawAhead(std::span<AssetsManager* const> managers, double scale, bool generateMipMaps);
    /// Throws the second time.
    void init(double scale, bool generateMipMaps, std::function<void()> onComplete);

    // Each throws before the build has finished, and for a symbol that the group does not hold as that kind.
    [[nodiscard]] display::Ptr<display::Image> getFixed(const QString& symbol, bool withFilterMargins) const;
    [[nodiscard]] display::Ptr<display::Scale3Image> getScale3(const QString& symbol, bool withFilterMargins) const;
    [[nodiscard]] display::Ptr<display::Scale9Image> getScale9(const QString& symbol, bool withFilterMargins) const;
    [[nodiscard]] display::Ptr<display::FrameClip> getClip(const QString& symbol) const;

private:
    template<class Textures>
    struct Built {
        Textures textures;
        display::Insets margins;
    };

    void makeBuilder(double scale, bool generateMipMaps);
    void takeTextures(double scale);
    void releaseBuilder();

    template<class T>
    const T& find(const QHash<QString, T>& built, const QString& symbol, const char* whenUnknown) const;

    std::unique_ptr<const AssetList> assets_;
    std::unique_ptr<AssetsBuilder> builder_;
    std::optional<std::pair<double, bool>> drawnAheadWith_;
    bool isStarted_ = false;
    bool isFinished_ = false;
    QHash<QString, Built<display::TexturePtr>> fixed_;
    QHash<QString, Built<display::Scale3Textures>> scale3_;
    QHash<QString, Built<display::Scale9Textures>> scale9_;
    QHash<QString, display::Ptr<display::FrameClip>> clips_;
};

} // namespace brivio
