#include "platform/vector/BitmapNode.h"

#include <QPainter>

namespace vec {

BitmapNode::BitmapNode(QImage bitmap)
    : bitmap_(std::move(bitmap))
{
}

void BitmapNode::paintContent(QPainter& painter) const
{
    // The painter samples only four pixels, which makes a strongly reduced picture grainy.
    const QSize drawn = painter.transform().mapRect(bounds()).size().toSize();
    const bool isReduced = !drawn.isEmpty() && drawn.width() * 3 < bitmap_.width() * 2;
    painter.drawImage(bounds(),
                      isReduced ? bitmap_.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : bitmap_);
}

} // namespace vec
