#pragma once

#include <QRect>

#include <optional>

namespace display {

class Object;

/// Where each object on the stage lay in the last frame drawn for a window, and where what has changed since lies, so
/// that the next frame need draw only those pixels again. Objects report their changes; the painter of such a frame
/// reports where it draws each object and all inside it.
class Damage {
public:
    /// The object, or something inside it, changes how it looks or where it lies.
    void add(Object& object);
    /// Every pixel is to be drawn again, as when the stage itself changes.
    void addEverything() { everything_ = true; }

    /// Starts a frame in which everything on the stage is painted.
    void beginFrame();
    /// The pixels of `whole` that may differ from the last frame's. Until the next frame, changes count for it.
    [[nodiscard]] QRect endFrame(const QRect& whole);
    /// Counts the frames that were painted.
    [[nodiscard]] unsigned frame() const { return frame_; }

    /// Before an object is painted; gives what is covered so far, for `leave`.
    [[nodiscard]] QRect enter() { return std::exchange(covered_, {}); }
    void leave(Object& object, const QRect& before);
    /// Pixels of the frame that a quad covers.
    void cover(const QRect& pixels);
    /// What is painted until `leaveLayer` goes to a page of its own, which is then laid on the frame inside `area`.
    [[nodiscard]] std::optional<QRect> enterLayer(const QRect& area);
    void leaveLayer(const std::optional<QRect>& outer) { layer_ = outer; }

private:
    QRect damaged_;
    QRect covered_;
    std::optional<QRect> layer_;
    unsigned frame_ = 0;
    bool painting_ = false;
    bool changedWhilePainting_ = false;
    bool everything_ = true;
};

} // namespace display
