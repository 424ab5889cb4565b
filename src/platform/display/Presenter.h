#pragma once

#include "platform/display/Batcher.h"

#include <QTransform>

#include <memory>

namespace display {

/// Draws the stage's frames into a target whose picture is lost once shown, such as a window's surface. While little
/// changes, it draws only that part again, in a page that keeps the last frame, and copies the page to the target.
class Presenter {
public:
    /// Whether the target has a new picture to show. When nothing that shows has changed it is left as it was.
    bool present(const Batcher::Target& target, const QTransform& stageToPixels);
    /// The pixels that the last frame drew anew.
    [[nodiscard]] const QRect& redrawn() const { return redrawn_; }

private:
    [[nodiscard]] QRect paintStage(const Batcher::Target& target, const QTransform& stageToPixels);
    void keepAndCopy(const Batcher::Target& target);

    std::unique_ptr<TexturePage> kept_;
    bool keptIsCurrent_ = false;
    unsigned frame_ = 0;
    Batcher::Target target_;
    QTransform toPixels_;
    QRect redrawn_;
};

} // namespace display
