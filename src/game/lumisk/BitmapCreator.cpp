#include "game/lumisk/BitmapCreator.h"

#include "game/utils/BitmapUtils.h"

namespace brivio {

namespace {

QRect roundOutRect(const QRectF& bounds, double scale)
{
    return QTransform::fromScale(scale, scale).mapRect(bounds).toAlignedRect();
}

QString padWithZeros(int frame, int totalFrames)
{
    return QString::number(frame).rightJustified(QString::number(totalFrames).size(), '0');
}

QRectF boundsOverAllFrames(vec::Timeline& clip)
{
    QRectF bounds;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        bounds |= clip.bounds();
    }
    return bounds;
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
    const QRectF bounds = getBoundsWithFilters(object, scale);
    scaleNestedFilters(object, scale, scale);
    return std::make_shared<TextureAtlasItem>(
        TextureAtlasItem{.name = name, .bitmap = drawArea(object, scale, bounds), .origin = -bounds.topLeft()});
}

TextureAtlasItems BitmapCreator::convertClipToBitmaps(const QString& name, vec::Timeline& clip, double fps,
                                                      double scale)
{
    const QRect fullFrame = roundOutRect(boundsOverAllFrames(clip), scale);
    const int total = clip.totalFrames();
    TextureAtlasItems items;
    for (int frame = 1; frame <= total; ++frame) {
        clip.gotoAndStop(frame);
        const auto item = drawInFrame(name + '_' + padWithZeros(frame, total), clip, scale, fullFrame);
        const bool repeats = frame > 1 && frame < total && shareEqualBitmap(*item, *items.back());
        if (!repeats || item->frame != items.back()->frame)
            items.push_back(item);
        items.back()->duration += 1 / fps;
    }
    return items;
}

TextureAtlasItems BitmapCreator::convertButtonToBitmaps(const QString& name, const VectorButton& button, double scale)
{
    const QRect fullFrame = roundOutRect(button.upState->boundsInParent() | button.downState->boundsInParent(), scale);
    const auto up = drawInFrame(name + "_up", *button.upState, scale, fullFrame);
    const auto down = drawInFrame(name + "_down", *button.downState, scale, fullFrame);
    shareEqualBitmap(*down, *up);
    return {up, down};
}

} // namespace brivio
