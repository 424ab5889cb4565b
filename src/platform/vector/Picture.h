#pragma once

#include "platform/vector/Node.h"
#include "platform/vector/Recording.h"

namespace vec {

/// Shapes drawn from a recording: what a drawing becomes once its source has been read.
class Picture : public Node {
public:
    Picture(Recording recording, const QRectF& bounds);

    [[nodiscard]] const Recording& recording() const { return recording_; }
    [[nodiscard]] QRectF bounds() const override { return bounds_; }

protected:
    void paintContent(QPainter& painter) const override;

private:
    Recording recording_;
    QRectF bounds_;
};

} // namespace vec
