/*
 * Reads XML into a tree of elements and offers the attribute operations that the expansion of that
 * tree builds on. Faults in the XML or in a table of attributes surface as SourceError.
 */
#include "platform/vector/svg/Element.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace vec::svg {

namespace {

// Expects the reader on a start tag and leaves it on the matching end tag, which lets the loop
// below go on to the next sibling. Attribute names lose their namespace prefix.
Element readElement(QXmlStreamReader& reader)
{
    Element element{.tag = reader.name().toString()};
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes.insert(attribute.name().toString(), attribute.value().toString());
    if (element.tag == u"text")
        element.text = reader.readElementText();
    else
        while (reader.readNextStartElement())
            element.children.push_back(readElement(reader));
    return element;
}

// "1..3|9" gives 1, 2, 3 and 9. A descending range such as "3..1" gives no cells, which tableRows
// refuses.
QStringList cellsOf(const QString& column)
{
    static const QRegularExpression range(R"(^(\d+)\.\.(\d+)$)");
    QStringList cells;
    for (const QString& cell : column.split('|')) {
        const QRegularExpressionMatch match = cell.contains(u"..") ? range.match(cell) : QRegularExpressionMatch();
        if (!match.hasMatch())
            cells << cell.trimmed();
        else
            for (int number = match.captured(1).toInt(); number <= match.captured(2).toInt(); ++number)
                cells << QString::number(number);
    }
    return cells;
}

} // namespace

Element parse(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();
    Element root = readElement(reader);
    // An error ends the reading loops early, so one check after the whole tree is enough.
    if (reader.hasError())
        throw SourceError(QString("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    return root;
}

Attributes merged(Attributes base, const Attributes& overrides)
{
    base.insert(overrides);
    return base;
}

std::vector<Attributes> tableRows(const Attributes& columns)
{
    std::vector<Attributes> rows{columns};
    for (const auto& [name, column] : columns.asKeyValueRange()) {
        const QStringList cells = cellsOf(column);
        const auto count = static_cast<size_t>(cells.size());
        if (count == 1)
            continue;
        if (count == 0 || (rows.size() > 1 && rows.size() != count))
            throw SourceError(QString("The column \"%1\" of \"%2\" has the wrong length").arg(name, columns["id"]));
        // New rows start as copies of the plain attributes, and each longer column then overwrites
        // its own cells. With label "a|b", x "1..2" and y "5" the rows are a, 1, 5 and b, 2, 5.
        rows.resize(count, columns);
        for (size_t row = 0; row < count; ++row)
            rows[row][name] = cells[static_cast<qsizetype>(row)];
    }
    return rows;
}

} // namespace vec::svg
