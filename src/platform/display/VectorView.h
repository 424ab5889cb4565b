#pragma once

#include "platform/display/Object.h"
#include "platform/display/Texture.h"
#include "platform/vector/Node.h"

namespace display {

/// Shows live vector art, placed in stage coordinates, over the whole stage. It is for what comes before the atlases,
/// in `stage().overlay()`, and takes every touch.
class VectorView : public Object {
public:
    explicit VectorView(vec::NodePtr art);

    /// Draws the art again for the next frame; call it after changing any of its parts.
    void refresh();

    /// The part must belong to the art.
    void onTap(const vec::Node& part, std::function<void()> action);

    [[nodiscard]] QRectF localBounds() const override;
    void paint(const Painter& painter) override;

protected:
    void onDispose() override;

private:
    vec::NodePtr art_;
    TexturePtr texture_;
};

} // namespace display
