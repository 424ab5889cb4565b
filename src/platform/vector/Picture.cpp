/*
 * Plays a recording as a node's content, within bounds that the creator supplies.
 */
#include "platform/vector/Picture.h"

namespace vec {

Picture::Picture(Recording recording, const QRectF& bounds)
    : recording_(std::move(recording))
    , bounds_(bounds)
{
}

void Picture::paintContent(QPainter& painter) const
{
    recording_.play(painter);
}

} // namespace vec
