#pragma once

#include "game/lumisk/TextureAtlasItem.h"

namespace brivio {

/// A rectangle of a page in a guillotine tree: free, taken, or cut in two.
class SubTextureNode {
public:
    explicit SubTextureNode(const QRect& rect);

    /// The rectangle taken for that size, or nothing when there is no room.
    [[nodiscard]] std::optional<QRect> insert(QSize size);

private:
    void split(QSize size);

    QRect rect_;
    std::unique_ptr<SubTextureNode> left_;
    std::unique_ptr<SubTextureNode> right_;
    bool isTaken_ = false;
};

/// One texture page.
class TextureNode {
public:
    explicit TextureNode(QSize size);

    /// Gives the item its region. False when the page has no room for it.
    [[nodiscard]] bool insert(const TextureAtlasItemPtr& item);
    /// Shrinks the page to what it uses, draws it, and gives each item its texture.
    void createAtlas(display::Texture::MipMaps mipMaps);

    [[nodiscard]] const TextureAtlasItems& items() const { return items_; }
    [[nodiscard]] const QImage& bitmap() const { return bitmap_; }

private:
    QSize size_;
    QSize used_{0, 0};
    SubTextureNode root_;
    TextureAtlasItems items_;
    QImage bitmap_;
};

} // namespace brivio
