/*
 * Gathers bitmaps and spreads them over pages that all open at one size. While items are added, it
 * keeps their total area, their largest width and height, and a list in packing order;
 * generateAtlas derives the page size from these, so all items must be added before it runs.
 */
#include "game/lumisk/TextureAtlasCollection.h"

#include "platform/runtime/Guard.h"

#include <bit>
#include <cmath>

namespace brivio {

namespace {

/// Doubles one side until it is long enough, halving the other where that still holds every item.
void growToHold(int& side, int minSide, int& other, int minOther)
{
    while (side < minSide) {
        side *= 2;
        if (other / 2 >= minOther)
            other /= 2;
    }
}

void tradeExcess(int& side, int& other, int maxSize)
{
    // Halving one side and doubling the other keeps the area: 4096 by 512 with a limit of 2048
    // becomes 2048 by 1024.
    while (side > maxSize && other < maxSize) {
        side /= 2;
        other *= 2;
    }
}

// Taller bitmaps go first, and among equal heights the wider ones. Full ties keep the order of
// adding, because addItem inserts at the upper bound.
bool isPackedBefore(const TextureAtlasItemPtr& first, const TextureAtlasItemPtr& second)
{
    return std::pair(first->bitmap.height(), first->bitmap.width())
        > std::pair(second->bitmap.height(), second->bitmap.width());
}

} // namespace

TextureAtlasCollection::TextureAtlasCollection(int maxSize)
    : maxSize_(maxSize)
{
}

void TextureAtlasCollection::addItem(const TextureAtlasItemPtr& item)
{
    if (names_.contains(item->name))
        throw runtime::Error("Subtexture name already in use - " + item->name);
    names_.insert(item->name);

    const QSize size = item->borderedSize();
    if (std::max(size.width(), size.height()) > maxSize_)
        throw runtime::Error("Bitmap too large to add to the texture atlas");
    // Widened before multiplying, so that the product is computed in 64 bits.
    area_ += qint64{size.width()} * size.height();
    minSize_ = minSize_.expandedTo(size);
    items_.insert(std::ranges::upper_bound(items_, item, isPackedBefore), item);
}

QSize TextureAtlasCollection::choosePageSize(qint64 area, QSize minSize, int maxSize)
{
    // For an area of 300000 the root rounds up to 548 and then to 1024. Half of that square still
    // exceeds the area, so the height starts at 512.
    int width = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::ceil(std::sqrt(area)))));
    int height = qint64{width} * width / 2 > area ? width / 2 : width;
    growToHold(width, minSize.width(), height, minSize.height());
    growToHold(height, minSize.height(), width, minSize.width());
    tradeExcess(width, height, maxSize);
    tradeExcess(height, width, maxSize);
    // Gives the packing spare room: with a limit of 2048, a height of 512 becomes 1024, while 1024
    // stays as it is.
    if (height * 2 < maxSize)
        height *= 2;
    return QSize(width, height).boundedTo({maxSize, maxSize});
}

void TextureAtlasCollection::generateAtlas(display::Texture::MipMaps mipMaps)
{
    const QSize pageSize = choosePageSize(area_, minSize_, maxSize_);
    for (const auto& item : items_) {
        const auto takesItem = [&item](TextureNode& page) { return page.insert(item); };
        // Pages are tried from the oldest on, so small items late in the list can fill gaps there
        // before a new page is opened.
        if (!std::ranges::any_of(textureNodes_, takesItem))
            takesItem(textureNodes_.emplace_back(pageSize));
    }
    // Textures are made only after the last item is placed, since until then any page may still
    // take one.
    for (TextureNode& page : textureNodes_)
        page.createAtlas(mipMaps);
}

} // namespace brivio
