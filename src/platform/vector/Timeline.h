#pragma once

#include "platform/vector/Container.h"

#include <functional>

namespace vec {

/// A container that shows one of its frames, counted from 1. Changing the frame replaces the children.
class Timeline : public Container {
public:
    struct Frame {
        QString label;
        /// Called each time the frame is shown, so that the frames never shown cost nothing.
        std::function<void(Container&)> fill;
    };

    /// Starts on frame 1, which must exist.
    explicit Timeline(std::vector<Frame> frames);

    [[nodiscard]] int totalFrames() const { return static_cast<int>(frames_.size()); }
    [[nodiscard]] int currentFrame() const { return currentFrame_; }
    [[nodiscard]] bool hasLabel(const QString& label) const;
    /// The label of a frame counted from 1; empty for an unlabelled frame.
    [[nodiscard]] const QString& labelOf(int frame) const { return frames_.at(frame - 1).label; }

    /// A number out of range shows the nearest frame.
    void gotoAndStop(int frame);
    /// Throws when no frame has the label.
    void gotoAndStop(const QString& label);

private:
    std::vector<Frame> frames_;
    int currentFrame_ = 0;
};

} // namespace vec
