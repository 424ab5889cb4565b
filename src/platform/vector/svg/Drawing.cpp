#include "platform/vector/svg/Drawing.h"

#include "platform/vector/svg/Notation.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vec::svg {

namespace {

/// Writes expanded elements as a standard SVG document whose units are the elements' own.
class DocumentWriter {
public:
    QByteArray document(std::span<const Element> shapes, const Attributes& inherited)
    {
        write("g", merged(inherited, {{"id", "all"}}), shapes);
        return (R"(<svg viewBox="0 0 1 1"><defs>)" + gradients_ + "</defs>" + body_ + "</svg>").toUtf8();
    }

private:
    void write(const QString& tag, const Attributes& attributes, std::span<const Element> children)
    {
        body_ += '<' + tag;
        for (const auto& [name, value] : attributes.asKeyValueRange()) {
            if (name == u"fill" || name == u"stroke")
                writePaint(name, value);
            else
                writeAttribute(name, value);
        }
        body_ += '>';
        for (const Element& child : children)
            write(child.tag, child.attributes, child.children);
        body_ += "</" + tag + '>';
    }

    void writeAttribute(const QString& name, const QString& value)
    {
        body_ += ' ' + name + "=\"" + value.toHtmlEscaped() + '"';
    }

    void writePaint(const QString& name, const QString& paint)
    {
        const QBrush brush = parsePaint(paint);
        if (brush.style() == Qt::NoBrush)
            return writeAttribute(name, "none");
        writeAttribute(name, brush.gradient() ? define(*brush.gradient()) : brush.color().name());
        writeAttribute(name + "-opacity", QString::number(brush.gradient() ? 1 : brush.color().alphaF()));
    }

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

Drawing::Drawing(std::span<const Element> shapes, const Attributes& inherited)
    : renderer_(std::make_unique<QSvgRenderer>(DocumentWriter().document(shapes, inherited)))
{
    if (!renderer_->isValid())
        throw SourceError("The shapes are not valid SVG");
}

Drawing::~Drawing() = default;

QRectF Drawing::bounds() const
{
    if (!bounds_)
        bounds_ = renderer_->boundsOnElement("all");
    return *bounds_;
}

void Drawing::paintContent(QPainter& painter) const
{
    renderer_->render(&painter, QRectF(0, 0, 1, 1));
}

} // namespace vec::svg
