/*
 * Draws expanded elements by writing them out as an SVG document and handing that to Qt's
 * renderer. The writer turns the compact paint notation into standard colours, opacities and
 * gradient definitions on the way. Everything sits in one group with the id "all", which is later
 * measured to get the bounds. Painting and recording both go through paintContent, so they yield
 * the same shapes.
 */
#include "platform/vector/svg/Drawing.h"

#include "platform/vector/svg/Notation.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace vec::svg {

namespace {

bool needsEscaping(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c == u'<' || c == u'>' || c == u'&' || c == u'"'; });
}

/// A colour as a document writes it: its name, and its opacity.
struct WrittenColor {
    QString name;
    QString opacity;
};

/// The pictures use a few colours many times over, so each thread keeps those that it has read.
QHash<QString, WrittenColor>& writtenColors()
{
    // Each thread has its own table, so no lock is needed. Nothing removes entries, so they last
    // as long as the thread.
    thread_local QHash<QString, WrittenColor> written;
    return written;
}

/// Writes expanded elements as a standard SVG document whose units are the elements' own.
class DocumentWriter {
public:
    QByteArray document(std::span<const Element> shapes, const Attributes& inherited)
    {
        // The body is written first, because that is what collects the gradients which must stand
        // before it in the document.
        write(u"g", merged(inherited, {{"id", "all"}}), shapes);
        QString document = R"(<svg viewBox="0 0 1 1"><defs>)";
        // The 13 characters are the closing defs and svg tags, 7 and 6.
        document.reserve(document.size() + gradients_.size() + body_.size() + 13);
        document += gradients_;
        document += u"</defs>";
        document += body_;
        document += u"</svg>";
        return document.toUtf8();
    }

private:
    // Writes an element and, recursively, its children. Only tag, attributes and children go into
    // the document, not text or frames.
    void write(QStringView tag, const Attributes& attributes, std::span<const Element> children)
    {
        body_ += u'<';
        body_ += tag;
        for (const auto& [name, value] : attributes.asKeyValueRange()) {
            if (name == u"fill" || name == u"stroke")
                writePaint(name, value);
            else
                writeAttribute(name, value);
        }
        body_ += u'>';
        for (const Element& child : children)
            write(child.tag, child.attributes, child.children);
        body_ += u"</";
        body_ += tag;
        body_ += u'>';
    }

    void writeAttribute(QStringView name, const QString& value)
    {
        body_ += u' ';
        body_ += name;
        body_ += u"=\"";
        body_ += needsEscaping(value) ? value.toHtmlEscaped() : value;
        body_ += u'"';
    }

    // A colour's name holds no alpha, so the opacity goes into an attribute of its own: "red/0.5"
    // as a fill gives "#ff0000" and a fill-opacity of about 0.5. Solid colours are cached;
    // gradients are not, since their ids belong to one document.
    void writePaint(const QString& name, const QString& paint)
    {
        auto color = writtenColors().constFind(paint);
        if (color == writtenColors().constEnd()) {
            const QBrush brush = parsePaint(paint);
            if (brush.style() == Qt::NoBrush)
                return writeAttribute(name, QStringLiteral("none"));
            if (brush.gradient()) {
                writeAttribute(name, define(*brush.gradient()));
                // Opacity is inherited in SVG, so without this a translucent paint on an enclosing
                // group would fade the gradient too.
                return writeAttribute(name + "-opacity", QStringLiteral("1"));
            }
            color = writtenColors().insert(paint, {brush.color().name(), QString::number(brush.color().alphaF())});
        }
        writeAttribute(name, color->name);
        writeAttribute(name + "-opacity", color->opacity);
    }

    // Adds a definition with the next id, g1, g2 and so on, and returns the reference to it. The
    // coordinates are fractions of the shape's box, which is the default in SVG and matches the
    // object mode set by parsePaint.
    QString define(const QGradient& gradient)
    {
        const QString id = 'g' + QString::number(++gradientCount_);
        QString stops;
        for (const auto& [offset, color] : gradient.stops())
            stops += QString(R"(<stop offset="%1" stop-color="%2" stop-opacity="%3"/>)")
                         .arg(QString::number(offset), color.name(), QString::number(color.alphaF()));
        if (gradient.type() == QGradient::RadialGradient) {
            gradients_ +=
                QString(R"(<radialGradient id="%1" cx=".5" cy=".5" r=".5">%2</radialGradient>)").arg(id, stops);
        } else {
            // parsePaint builds only radial and linear gradients, so what is not radial is linear,
            // and its start is always 0, 0.
            const QPointF end = static_cast<const QLinearGradient&>(gradient).finalStop();
            gradients_ += QString(R"(<linearGradient id="%1" x1="0" y1="0" x2="%2" y2="%3">%4</linearGradient>)")
                              .arg(id, QString::number(end.x()), QString::number(end.y()), stops);
        }
        return "url(#" + id + ')';
    }

    QString gradients_;
    QString body_;
    int gradientCount_ = 0;
};

} // namespace

// The shapes are copied into the document as text, so the span need not outlive this call.
Drawing::Drawing(std::span<const Element> shapes, const Attributes& inherited)
    : renderer_(std::make_unique<QSvgRenderer>(DocumentWriter().document(shapes, inherited)))
{
    if (!renderer_->isValid())
        throw SourceError("The shapes are not valid SVG");
}

// Defined here, where QSvgRenderer is a complete type, as the unique_ptr needs to delete it.
Drawing::~Drawing() = default;

QRectF Drawing::bounds() const
{
    // Measured on first use and then kept, since the document does not change after construction.
    if (!bounds_)
        bounds_ = renderer_->boundsOnElement("all");
    return *bounds_;
}

Recording Drawing::record() const
{
    return Recording::of([this](QPainter& painter) { paintContent(painter); });
}

void Drawing::paintContent(QPainter& painter) const
{
    // The target equals the document's view box, so one unit of the elements is one unit of the
    // painter.
    renderer_->render(&painter, QRectF(0, 0, 1, 1));
}

} // namespace vec::svg
