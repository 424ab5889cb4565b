#pragma once

#include "game/lumisk/TextureNode.h"

#include <QSet>

namespace brivio {

/// Packs the items of one build into as few texture pages as they need.
class TextureAtlasCollection {
public:
    explicit TextureAtlasCollection(int maxSize = display::Texture::MAX_SIZE);

    /// Throws for a name in use and for a bitmap larger than a page.
    void addItem(const TextureAtlasItemPtr& item);
    /// Afterwards every item has its region and its texture.
    void generateAtlas(display::Texture::MipMaps mipMaps = display::Texture::MipMaps::No);

    /// The size at which pages are opened, given the items' total area and their largest width and height.
    [[nodiscard]] static QSize choosePageSize(qint64 area, QSize minSize, int maxSize);
    [[nodiscard]] const std::vector<TextureNode>& textureNodes() const { return textureNodes_; }

private:
    int maxSize_;
    qint64 area_ = 0;
    QSize minSize_{0, 0};
    TextureAtlasItems items_;
    QSet<QString> names_;
    std::vector<TextureNode> textureNodes_;
};

} // namespace brivio
