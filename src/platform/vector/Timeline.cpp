/*
 * Keeps the children of just one frame in the container, filling them anew at each change of
 * frame.
 */
#include "platform/vector/Timeline.h"

#include <algorithm>
#include <stdexcept>

namespace vec {

Timeline::Timeline(std::vector<Frame> frames)
    : frames_(std::move(frames))
{
    if (frames_.empty())
        throw std::invalid_argument("A timeline needs a frame");
    // currentFrame_ is still 0 here, so this call does not return early and fills frame 1.
    gotoAndStop(1);
}

bool Timeline::hasLabel(const QString& label) const
{
    return !label.isEmpty() && std::ranges::find(frames_, label, &Frame::label) != frames_.end();
}

void Timeline::gotoAndStop(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == currentFrame_)
        return;
    currentFrame_ = frame;
    removeChildren();
    frames_[frame - 1].fill(*this);
}

void Timeline::gotoAndStop(const QString& label)
{
    if (!hasLabel(label))
        throw std::out_of_range(QString("\"%1\" has no frame \"%2\"").arg(name, label).toStdString());
    // Of several frames with the same label, the first is shown.
    gotoAndStop(static_cast<int>(std::ranges::find(frames_, label, &Frame::label) - frames_.begin()) + 1);
}

} // namespace vec
