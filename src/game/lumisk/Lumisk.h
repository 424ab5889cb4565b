#pragma once

#include "game/lumisk/BitmapCreator.h"
#include "game/lumisk/CacheDocuments.h"
#include "game/lumisk/TextureAtlasCollection.h"
#include "platform/display/FrameClip.h"
#include "platform/display/TwoStateButton.h"

#include <functional>

namespace brivio {

/// Turns vector art into GPU art: draws every source once, packs the bitmaps into texture pages, and serves the
/// results by name. What it has handed out stays valid when it is gone.
class Lumisk : public runtime::EventDispatcher {
public:
    /// loadFromCache() ends with exactly one of these, from the loop.
    static constexpr runtime::EventType<> loadComplete{"Lumisk.loadComplete"};
    static constexpr runtime::EventType<> loadFailed{"Lumisk.loadFailed"};

    explicit Lumisk(QString name);

    bool generateMipMaps = false;

    // Each throws when a source of the same kind has that name.
    void addDisplayObject(const QString& name, vec::NodePtr object, double scale = 1);
    void addButton(const QString& name, VectorButton button, double scale = 1);
    void addClip(const QString& name, std::shared_ptr<vec::Timeline> clip, double fps, double scale = 1);

    /// Drawing one source into its bitmap, and letting its tree go; the cost says how long it takes, roughly.
    struct Drawing {
        double cost;
        std::function<void()> draw;
    };

    /// Draws every source into its bitmap, on every core, and lets the trees go. It touches nothing but this object,
    /// so it may run on any thread, once, before generateGpuAssets(), which otherwise calls it itself.
    void drawSources();
    /// The same, for a caller that draws the sources of several converters together: each drawing touches nothing
    /// but its own source, and all must have run before generateGpuAssets().
    [[nodiscard]] std::vector<Drawing> takeDrawings();
    /// Runs the drawings on every core, the costliest first, so that no long one is left to run alone at the end.
    static void draw(const std::vector<Drawing>& drawings);
    /// Packs the drawn bitmaps into pages and makes their textures: on the GL thread.
    void generateGpuAssets();

    // Each gives the same object every time, and null for a name without a result.
    [[nodiscard]] display::Ptr<display::Image> getImage(const QString& name) const { return images_.value(name); }
    [[nodiscard]] display::Ptr<display::TwoStateButton> getButton(const QString& name) const;
    [[nodiscard]] display::Ptr<display::FrameClip> getAnimation(const QString& name) const;

    /// Writes the images and animations of the last build. False when a file could not be written.
    [[nodiscard]] bool saveToCache(const QString& folder = defaultFolder()) const;
    void loadFromCache(const QString& folder = defaultFolder());
    [[nodiscard]] static QString defaultFolder();

private:
    struct SourceObject {
        vec::NodePtr object;
        double scale;
        TextureAtlasItemPtr item;
    };

    struct SourceClip {
        std::shared_ptr<vec::Timeline> clip;
        double fps;
        double scale;
        TextureAtlasItems items;
    };

    struct SourceButton {
        VectorButton button;
        double scale;
        TextureAtlasItems items;
    };

    void collectItems();
    void makeResults(const MasterDocument& master, const MultiAtlas& atlas);
    [[nodiscard]] bool load(const QString& folder);
    [[nodiscard]] display::Texture::MipMaps mipMaps() const;

    QString name_;
    bool isDrawn_ = false;
    std::map<QString, SourceObject> objects_;
    std::map<QString, SourceClip> clips_;
    std::map<QString, SourceButton> sourceButtons_;
    TextureAtlasCollection collection_;
    MasterDocument built_;
    QHash<QString, display::Ptr<display::Image>> images_;
    QHash<QString, display::Ptr<display::TwoStateButton>> buttons_;
    QHash<QString, display::Ptr<display::FrameClip>> animations_;
};

} // namespace brivio
