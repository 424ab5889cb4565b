/*
 * Turns vector nodes into atlas items: it measures a node in scaled pixels, draws that area and
 * notes where the bitmap belongs. The items of one clip or one button share a full frame and an
 * origin, so that bitmaps trimmed to different sizes still line up when they replace each other. A
 * bitmap equal to the previous one is taken over from it.
 */
#include "game/lumisk/BitmapCreator.h"

#include "game/utils/BitmapUtils.h"

namespace brivio {

namespace {

// Rounds outward, so that no partly covered edge pixel is lost: at scale 2, an extent from 0.3 to
// 5.2 becomes 0.6 to 10.4 and then 0 to 11.
QRect roundOutRect(const QRectF& bounds, double scale)
{
    return QTransform::fromScale(scale, scale).mapRect(bounds).toAlignedRect();
}

// Pads to the digits of the total, so that sorting by name keeps the frame order: frame 7 of 120
// gives 007.
QString padWithZeros(int frame, int totalFrames)
{
    return QString::number(frame).rightJustified(QString::number(totalFrames).size(), '0');
}

/// Draws only what the node covers, and notes where that lies in the frame that it shares with others.
TextureAtlasItemPtr drawInFrame(const QString& name, const vec::Node& node, double scale, const QRect& fullFrame)
{
    const QRect area = roundOutRect(node.bounds(), scale);
    return std::make_shared<TextureAtlasItem>(TextureAtlasItem{
        .name = name,
        .bitmap = drawArea(node, scale, area),
        .origin = -fullFrame.topLeft(),
        .frame = fullFrame.translated(-area.topLeft()),
    });
}

// On a match the item takes over the earlier bitmap, and the result tells the clip converter that
// the frame repeats.
bool shareEqualBitmap(TextureAtlasItem& item, const TextureAtlasItem& earlier)
{
    if (item.bitmap != earlier.bitmap)
        return false;
    item.bitmap = earlier.bitmap;
    return true;
}

} // namespace

TextureAtlasItemPtr BitmapCreator::convertDisplayObjectToBitmap(const QString& name, vec::Node& object, double scale)
{
    // The bounds are taken while the nested filters still have their own sizes, before
    // scaleNestedFilters changes them.
    const QRectF bounds = getBoundsWithFilters(object, scale);
    scaleNestedFilters(object, scale, scale);
    return std::make_shared<TextureAtlasItem>(
        TextureAtlasItem{.name = name, .bitmap = drawArea(object, scale, bounds), .origin = -bounds.topLeft()});
}

TextureAtlasItems BitmapCreator::convertClipToBitmaps(const QString& name, vec::Timeline& clip, double fps,
                                                      double scale)
{
    // Each frame is built and drawn in one go; the frame that they all share is known once the last is drawn.
    const int total = clip.totalFrames();
    TextureAtlasItems items;
    std::vector<QPoint> corners;
    QRectF allFrames;
    for (int frame = 1; frame <= total; ++frame) {
        clip.gotoAndStop(frame);
        const QRectF bounds = clip.bounds();
        allFrames |= bounds;
        const QRect area = roundOutRect(bounds, scale);
        const auto item = std::make_shared<TextureAtlasItem>(
            TextureAtlasItem{.name = name + '_' + padWithZeros(frame, total), .bitmap = drawArea(clip, scale, area)});
        // The first frame has no predecessor, and the last is kept apart. Five frames that look
        // like A A B B B give three items, named after frames 1, 3 and 5.
        const bool repeats = frame > 1 && frame < total && shareEqualBitmap(*item, *items.back());
        // Equal pixels at another place still need an item of their own, because the place goes
        // into the item's frame.
        if (!repeats || area.topLeft() != corners.back()) {
            items.push_back(item);
            corners.push_back(area.topLeft());
        }
        // A skipped frame adds its time to the item that stands for it, so an item for two frames
        // gets 2 / fps.
        items.back()->duration += 1 / fps;
    }
    const QRect fullFrame = roundOutRect(allFrames, scale);
    // The full frame is expressed relative to each bitmap's corner: with a full frame at (-10,
    // -10) and a bitmap at (-4, -6), the frame starts at (-6, -4) and the origin is (10, 10). The
    // corners run parallel to the items, one for each.
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index]->origin = -fullFrame.topLeft();
        items[index]->frame = fullFrame.translated(-corners[index]);
    }
    return items;
}

TextureAtlasItems BitmapCreator::convertButtonToBitmaps(const QString& name, const VectorButton& button, double scale)
{
    const QRect fullFrame = roundOutRect(button.upState->boundsInParent() | button.downState->boundsInParent(), scale);
    const auto up = drawInFrame(name + "_up", *button.upState, scale, fullFrame);
    const auto down = drawInFrame(name + "_down", *button.downState, scale, fullFrame);
    shareEqualBitmap(*down, *up);
    // Lumisk reads the front item as the up state and the back item as the down state, so this
    // order must stay.
    return {up, down};
}

} // namespace brivio
