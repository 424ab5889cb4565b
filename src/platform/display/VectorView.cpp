/*
 * The first paint draws the art into a bitmap of the stage's size and keeps it as a texture, which
 * later paints reuse until refresh() or disposal drops it.
 */
#include "platform/display/VectorView.h"

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/vector/Bitmap.h"

namespace display {

VectorView::VectorView(vec::NodePtr art)
    : art_(std::move(art))
{
}

void VectorView::refresh()
{
    texture_.reset();
    requestRedraw();
}

void VectorView::onTap(const vec::Node& part, std::function<void()> action)
{
    // The part is held by reference and must outlive the listener. The touch must both start and
    // end within its bounds, so sliding onto it from elsewhere does nothing.
    addEventListener(TOUCH_ENDED, this, [&part, action = std::move(action)](const Touch& touch) {
        if (part.visible && part.globalBounds().contains(touch.start) && part.globalBounds().contains(touch.position))
            action();
    });
}

QRectF VectorView::localBounds() const
{
    return stage().localBounds();
}

void VectorView::paint(const Painter& painter)
{
    if (!texture_) {
        QImage bitmap = vec::makeBitmap(localBounds().size().toSize());
        vec::draw(*art_, bitmap, art_->transform());
        texture_ = Texture::fromImage(bitmap);
    }
    painter.draw(*texture_, localBounds());
}

void VectorView::onDispose()
{
    texture_.reset();
    Object::onDispose();
}

} // namespace display
