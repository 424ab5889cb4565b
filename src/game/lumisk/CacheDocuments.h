#pragma once

#include "game/lumisk/TextureAtlasItem.h"

#include <map>

// The XML documents of the art disk cache. Reading one that is malformed throws.

namespace brivio {

/// What one build of a converter produced.
struct MasterDocument {
    struct Image {
        QString name;
        QPointF pivot;
    };

    struct Frame {
        QString name;
        double duration = 0;
    };

    struct Animation {
        QString name;
        QPointF pivot;
        double fps = 0;
        std::vector<Frame> frames;
    };

    /// The names of a page's two files.
    struct Page {
        QString map;
        QString image;
    };

    std::vector<Image> images;
    std::vector<Animation> animations;
    std::vector<Page> pages;

    [[nodiscard]] QByteArray toXml() const;
    /// Pivots come back as whole numbers.
    [[nodiscard]] static MasterDocument fromXml(const QByteArray& xml);
};

/// Textures by name, over any number of pages.
using MultiAtlas = std::map<QString, display::TexturePtr>;

[[nodiscard]] QByteArray writeRegionMap(TextureAtlasItems items, const QString& imagePath);
[[nodiscard]] MultiAtlas readRegionMap(const QByteArray& xml, const display::Texture& page);

} // namespace brivio
