#include "game/lumisk/TextureNode.h"

#include "platform/vector/Bitmap.h"
#include "platform/vector/Parallel.h"

#include <algorithm>
#include <cstring>

namespace brivio {

namespace {

int shrunk(int length, int used)
{
    while (used < length / 2)
        length /= 2;
    return length;
}

/// The rows of a page that one thread fills: enough to cover a whole table of the kernel's page entries, which the
/// first write to each fresh page of memory locks, so that no two threads queue for one.
constexpr qsizetype BAND_BYTES = qsizetype{2} << 20;

/// Copies the pixels unchanged into the page's bytes, as drawing them in the source mode would: only the item's lines
/// from `firstLine` up to `endLine` of the page.
void copyInto(uchar* page, qsizetype pageLineBytes, const TextureAtlasItem& item, int firstLine, int endLine)
{
    const QPoint corner = item.region.topLeft();
    const int from = std::max(firstLine, corner.y());
    const int to = std::min(endLine, corner.y() + item.bitmap.height());
    if (from >= to)
        return;
    const QImage pixels = item.bitmap.convertToFormat(vec::BITMAP_FORMAT);
    const auto lineBytes = static_cast<std::size_t>(pixels.width()) * sizeof(QRgb);
    uchar* line = page + from * pageLineBytes + corner.x() * static_cast<qsizetype>(sizeof(QRgb));
    for (int y = from; y < to; ++y, line += pageLineBytes)
        std::memcpy(line, pixels.constScanLine(y - corner.y()), lineBytes);
}

} // namespace

SubTextureNode::SubTextureNode(const QRect& rect)
    : rect_(rect)
{
}

std::optional<QRect> SubTextureNode::insert(QSize size)
{
    if (isTaken_ || rect_.width() < size.width() || rect_.height() < size.height())
        return std::nullopt;
    if (!left_ && rect_.size() == size) {
        isTaken_ = true;
        return rect_;
    }
    if (!left_)
        split(size);
    const auto placed = left_->insert(size);
    return placed ? placed : right_->insert(size);
}

/// An item first cuts a strip of its own height, then its own width off that strip.
void SubTextureNode::split(QSize size)
{
    const bool isStrip = rect_.height() == size.height();
    left_ =
        std::make_unique<SubTextureNode>(QRect(rect_.topLeft(), isStrip ? size : QSize(rect_.width(), size.height())));
    right_ = std::make_unique<SubTextureNode>(isStrip ? rect_.adjusted(size.width(), 0, 0, 0)
                                                      : rect_.adjusted(0, size.height(), 0, 0));
}

TextureNode::TextureNode(QSize size)
    : size_(size)
    , root_({{}, size})
{
}

bool TextureNode::insert(const TextureAtlasItemPtr& item)
{
    const auto placed = root_.insert(item->borderedSize());
    if (!placed)
        return false;
    item->region = placed->adjusted(1, 1, -1, -1);
    used_ = used_.expandedTo({placed->x() + placed->width(), placed->y() + placed->height()});
    items_.push_back(item);
    return true;
}

void TextureNode::createAtlas(display::Texture::MipMaps mipMaps)
{
    bitmap_ = vec::makeBitmap({shrunk(size_.width(), used_.width()), shrunk(size_.height(), used_.height())});
    // The regions do not overlap, so the page is filled band by band, side by side.
    uchar* const pixels = bitmap_.bits();
    const qsizetype lineBytes = bitmap_.bytesPerLine();
    const int bandLines = static_cast<int>(std::max<qsizetype>(1, BAND_BYTES / lineBytes));
    const int height = bitmap_.height();
    vec::forEachInParallel(static_cast<std::size_t>((height + bandLines - 1) / bandLines),
                           [this, pixels, lineBytes, bandLines, height](std::size_t band) {
                               const int first = static_cast<int>(band) * bandLines;
                               for (const auto& item : items_)
                                   copyInto(pixels, lineBytes, *item, first, std::min(height, first + bandLines));
                           });
    const display::TexturePtr page = display::Texture::fromImage(bitmap_, mipMaps);
    for (const auto& item : items_)
        item->texture = page->subTexture(item->region, item->frame);
}

} // namespace brivio
