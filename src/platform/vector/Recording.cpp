/*
 * Runs drawing code against a device that has no pixels and keeps what it asks for.
 * `Recording::of` gives the code a real `QPainter`, which passes its state to
 * `Recorder::updateState` and its primitives to the draw methods. Each primitive is turned into an
 * outline and stored with the pen, brush, transform and opacity in force at that moment. `play`
 * later draws these commands in the same order, and the stream operators store and load them.
 */
#include "platform/vector/Recording.h"

#include <QDataStream>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <stdexcept>

namespace vec {

/// A paint engine that draws nothing and notes everything.
class Recorder : public QPaintEngine {
public:
    // Claiming all features makes `QPainter` hand over gradients, transforms and opacity as they
    // are, instead of emulating them with other calls.
    explicit Recorder(Recording& recording)
        : QPaintEngine(AllFeatures)
        , recording_(recording)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    [[nodiscard]] Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        // Only the parts flagged here are up to date in `state`, so the others keep the values
        // noted before.
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            pen_ = state.pen();
        if (dirty & DirtyBrush)
            brush_ = state.brush();
        if (dirty & DirtyTransform)
            transform_ = state.transform();
        if (dirty & DirtyOpacity)
            opacity_ = state.opacity();
        // `NoClip` passes, since it takes a clip away.
        if ((dirty & (DirtyClipPath | DirtyClipRegion)) && state.clipOperation() != Qt::NoClip)
            throw std::logic_error("A clipped drawing cannot be recorded");
        if ((dirty & DirtyClipEnabled) && state.isClipEnabled())
            throw std::logic_error("A clipped drawing cannot be recorded");
    }

    void drawPath(const QPainterPath& path) override { add(path, brush_); }

    void drawRects(const QRectF* rects, int count) override
    {
        // One command for each rectangle: in a single path, overlapping ones would cut holes into
        // each other under the default odd-even rule.
        for (int index = 0; index < count; ++index) {
            QPainterPath outline;
            outline.addRect(rects[index]);
            add(outline, brush_);
        }
    }

    void drawEllipse(const QRectF& rect) override
    {
        QPainterPath outline;
        outline.addEllipse(rect);
        add(outline, brush_);
    }

    void drawLines(const QLineF* lines, int count) override
    {
        QPainterPath outline;
        for (int index = 0; index < count; ++index) {
            outline.moveTo(lines[index].p1());
            outline.lineTo(lines[index].p2());
        }
        // Without a brush, since lines that touch could otherwise enclose an area and be filled.
        add(outline, Qt::NoBrush);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        // Protects the read of `points[0]`.
        if (count < 1)
            return;
        QPainterPath outline(points[0]);
        for (int index = 1; index < count; ++index)
            outline.lineTo(points[index]);
        // A polyline stays open and unfilled; the other modes are closed and filled below.
        if (mode == PolylineMode)
            return add(outline, Qt::NoBrush);
        outline.closeSubpath();
        // Convex polygons get the winding rule too, which for them fills the same area as the
        // odd-even one.
        outline.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        add(outline, brush_);
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override
    {
        throw std::logic_error("A drawing with pictures cannot be recorded");
    }

    void drawTextItem(const QPointF&, const QTextItem&) override
    {
        throw std::logic_error("A drawing with text cannot be recorded");
    }

private:
    void add(const QPainterPath& outline, const QBrush& brush)
    {
        // The outline stays in its own space with the transform beside it, so that a pen's width
        // goes through the transform on playing as well.
        recording_.commands_.push_back({outline, pen_, brush, transform_, opacity_});
    }

    // Not owned: the recording has to outlive the engine while anything is drawn.
    Recording& recording_;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    double opacity_ = 1;
};

namespace {

/// A device as large as any picture, with the resolution of a bitmap.
class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(Recording& recording)
        : engine_(recording)
    {
    }

    [[nodiscard]] QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override
    {
        // 1048576 pixels over a quarter as many millimetres make 4 pixels per millimetre, about
        // 100 to the inch.
        constexpr int LARGE = 1 << 20;
        if (metric == PdmWidth || metric == PdmHeight)
            return LARGE;
        if (metric == PdmWidthMM || metric == PdmHeightMM)
            return LARGE / 4;
        // Resolution and depth come from a real bitmap, so that sizes that depend on them come out
        // as they would on one.
        return sample_.metric(metric);
    }

private:
    /// QImage::metric is public only to its friends; a bitmap is asked through the same interface.
    class Sample : public QImage {
    public:
        Sample()
            : QImage(1, 1, QImage::Format_ARGB32_Premultiplied)
        {
        }
        [[nodiscard]] int metric(PaintDeviceMetric which) const { return QImage::metric(which); }
    };

    // `paintEngine` is const but has to return an engine that can be changed.
    mutable Recorder engine_;
    Sample sample_;
};

} // namespace

Recording Recording::of(const std::function<void(QPainter&)>& paint)
{
    Recording recording;
    RecordingDevice device(recording);
    // Declared after the device so that it is destroyed first: a device must not go while a
    // painter is active on it.
    QPainter painter(&device);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // What the recorder throws passes through here, so no partial recording is returned.
    paint(painter);
    return recording;
}

void Recording::play(QPainter& painter) const
{
    painter.save();
    // Each command sets its transform and opacity afresh from these two, so nothing adds up from
    // one command to the next.
    const QTransform base = painter.transform();
    const double opacity = painter.opacity();
    for (const Command& command : commands_) {
        // Qt applies the left factor first. With a command that moves by 10 and a base that
        // doubles, 0 goes to 10 and then to 20; the other order would give 10.
        painter.setTransform(command.transform * base);
        painter.setOpacity(opacity * command.opacity);
        painter.setPen(command.pen);
        painter.setBrush(command.brush);
        painter.drawPath(command.outline);
    }
    painter.restore();
}

QDataStream& operator<<(QDataStream& out, const Recording& recording)
{
    out << static_cast<quint32>(recording.commands_.size());
    for (const Recording::Command& command : recording.commands_)
        out << command.outline << command.pen << command.brush << command.transform << command.opacity;
    return out;
}

QDataStream& operator>>(QDataStream& in, Recording& recording)
{
    quint32 count = 0;
    in >> count;
    // A short stream raises nothing here and shows only in its status, which the caller has to
    // check.
    recording.commands_.resize(count);
    for (Recording::Command& command : recording.commands_)
        in >> command.outline >> command.pen >> command.brush >> command.transform >> command.opacity;
    return in;
}

} // namespace vec
