#include "platform/display/Damage.h"

#include "platform/display/Object.h"

namespace display {

void Damage::add(Object& object)
{
    // A change while a frame is painted could fall on either side of it.
    if (painting_)
        changedWhilePainting_ = true;
    if (std::exchange(object.damaged_, true))
        return;
    // Where the last frame drew the object; where the next draws it is known once it is painted.
    if (object.paintedIn_ == frame_)
        damaged_ |= object.painted_;
}

void Damage::beginFrame()
{
    ++frame_;
    painting_ = true;
    covered_ = {};
    layer_.reset();
}

QRect Damage::endFrame(const QRect& whole)
{
    painting_ = false;
    const bool everything = std::exchange(everything_, std::exchange(changedWhilePainting_, false));
    const QRect damaged = std::exchange(damaged_, {});
    return everything ? whole : damaged & whole;
}

void Damage::leave(Object& object, const QRect& before)
{
    // Inside a layer, the picture of one object cannot be told from its neighbours'.
    const QRect drawn = layer_.value_or(covered_);
    object.painted_ = drawn;
    object.paintedIn_ = frame_;
    if (std::exchange(object.damaged_, false))
        damaged_ |= drawn;
    covered_ = before | drawn;
}

void Damage::cover(const QRect& pixels)
{
    if (!layer_)
        covered_ |= pixels;
}

std::optional<QRect> Damage::enterLayer(const QRect& area)
{
    const auto outer = layer_;
    if (!layer_)
        layer_ = area;
    return outer;
}

} // namespace display
