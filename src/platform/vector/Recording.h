#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <functional>
#include <vector>

class QDataStream;
class QPainter;

namespace vec {

/// What a painter was asked to draw, kept as outlines with their pens and brushes, so that it can be drawn again
/// without the work that produced it.
class Recording {
public:
    struct Command {
        QPainterPath outline;
        QPen pen;
        QBrush brush;
        /// From the outline's space to the space that the recording was made in.
        QTransform transform;
        double opacity = 1;
    };

    /// Records what `paint` draws. Images, text and clipping cannot be recorded: they throw.
    [[nodiscard]] static Recording of(const std::function<void(QPainter&)>& paint);

    /// Draws in the painter's present space, under its present opacity.
    void play(QPainter& painter) const;

    [[nodiscard]] const std::vector<Command>& commands() const { return commands_; }

    friend QDataStream& operator<<(QDataStream& out, const Recording& recording);
    friend QDataStream& operator>>(QDataStream& in, Recording& recording);

private:
    friend class Recorder;

    std::vector<Command> commands_;
};

} // namespace vec
