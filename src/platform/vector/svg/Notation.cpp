/*
 * Parses the compact text forms of paints, transforms, boxes and filters into Qt values and
 * filters. Lists of calls are first cut into names and arguments, then each call is converted by
 * name. Unknown names and invalid colours throw SourceError, while a missing number falls back to
 * a default.
 */
#include "platform/vector/svg/Notation.h"

#include "platform/vector/svg/Element.h"

namespace vec::svg {

namespace {

constexpr int FILTER_QUALITY = 2;

/// One "name(arguments)" of a list.
struct Call {
    QString name;
    QStringList arguments;

    [[nodiscard]] double number(int index, double fallback = 0) const
    {
        return index < arguments.size() ? arguments[index].toDouble() : fallback;
    }
};

// Commas and spaces separate alike, so "1, 2" and "1 2" give the same two words.
QStringList words(QString text)
{
    return text.replace(',', ' ').split(' ', Qt::SkipEmptyParts);
}

std::vector<Call> parseCalls(const QString& text)
{
    std::vector<Call> calls;
    // Each piece still holds its opening bracket, as in "scale(2", and is cut there. Without the
    // trim, a trailing space would count as a call with an empty name.
    for (const QString& call : text.trimmed().split(')', Qt::SkipEmptyParts))
        calls.push_back({call.section('(', 0, 0).trimmed(), words(call.section('(', 1))});
    return calls;
}

// The part after a slash is the opacity: "red/0.25" is red at a quarter.
QColor parseColor(const QString& text)
{
    const qsizetype slash = text.indexOf('/');
    QColor color = QColor::fromString(QStringView(text).left(slash < 0 ? text.size() : slash));
    if (!color.isValid())
        throw SourceError(QString("\"%1\" is no colour").arg(text));
    if (slash >= 0)
        color.setAlphaF(QStringView(text).mid(slash + 1).toFloat());
    return color;
}

// Removes the direction word from the list, so that only colour stops remain. Without one the
// gradient runs from top to bottom.
QGradient takeDirection(QStringList& stops)
{
    if (stops.removeOne("radial"))
        return QRadialGradient(0.5, 0.5, 0.5);
    return stops.removeOne("across") ? QLinearGradient(0, 0, 1, 0) : QLinearGradient(0, 0, 0, 1);
}

QTransform stepOf(const Call& call)
{
    if (call.name == u"translate")
        return QTransform::fromTranslate(call.number(0), call.number(1));
    // A single factor scales both axes.
    if (call.name == u"scale")
        return QTransform::fromScale(call.number(0), call.number(1, call.number(0)));
    // Qt applies the last step first: the centre moves to the origin, the turn follows, and the
    // centre moves back. So "rotate(90 5 5)" leaves the point 5, 5 in place, and without a centre
    // the turn is about the origin.
    if (call.name == u"rotate")
        return QTransform::fromTranslate(call.number(1), call.number(2))
            .rotate(call.number(0))
            .translate(-call.number(1), -call.number(2));
    if (call.name == u"matrix")
        return {call.number(0), call.number(1), call.number(2), call.number(3), call.number(4), call.number(5)};
    throw SourceError(QString("Unknown transform \"%1\"").arg(call.name));
}

Filter filterOf(const Call& call)
{
    if (call.name == u"shadow") {
        // A shadow must name a colour as its third argument, since an empty one is refused by
        // parseColor.
        const QColor color = parseColor(call.arguments.value(2));
        return Filter::dropShadow(call.number(0), call.number(1), color.rgb(), color.alphaF(), call.number(3), 1,
                                  FILTER_QUALITY);
    }
    if (call.name == u"blur")
        return Filter::blur(call.number(0), call.number(0), FILTER_QUALITY);
    throw SourceError(QString("Unknown filter \"%1\"").arg(call.name));
}

} // namespace

QBrush parsePaint(const QString& text)
{
    QStringList stops = words(text);
    if (stops.isEmpty() || text == u"none")
        return Qt::NoBrush;
    if (stops.size() == 1)
        return parseColor(stops.first());
    QGradient gradient = takeDirection(stops);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    for (int index = 0; index < stops.size(); ++index) {
        const QStringList stop = stops[index].split('@');
        const double evenOffset = index / std::max(1.0, static_cast<double>(stops.size() - 1));
        gradient.setColorAt(stop.size() > 1 ? stop[1].toDouble() : evenOffset, parseColor(stop[0]));
    }
    return gradient;
}

QTransform parseTransform(const QString& text)
{
    QTransform transform;
    // Each new step is multiplied in front, so the last one acts first, as in SVG: "translate(10
    // 0)scale(2)" takes x 1 to 2 and then to 12. An empty text gives the identity.
    for (const Call& call : parseCalls(text))
        transform = stepOf(call) * transform;
    return transform;
}

QRectF parseBox(const QString& text)
{
    // A nameless Call is used for its number(), which reads missing entries as 0.
    const Call box{{}, words(text)};
    return {box.number(0), box.number(1), box.number(2), box.number(3)};
}

Filters parseFilters(const QString& text)
{
    Filters filters;
    for (const Call& call : parseCalls(text))
        filters.push_back(filterOf(call));
    return filters;
}

} // namespace vec::svg
