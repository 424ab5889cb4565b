#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

namespace vec::svg {

using Attributes = QHash<QString, QString>;

/// A fault in a source file of the art.
class SourceError : public std::runtime_error {
public:
    explicit SourceError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

struct Element {
    struct Frame {
        QString label;
        std::function<std::vector<Element>()> content;
    };

    QString tag;
    Attributes attributes;
    QString text;
    std::vector<Element> children;
    /// An expanded timeline has these in place of children.
    std::vector<Frame> frames;

    [[nodiscard]] QString operator[](const QString& attribute) const { return attributes.value(attribute); }
    [[nodiscard]] bool has(const QString& attribute) const { return attributes.contains(attribute); }
};

/// The root element of an XML document.
[[nodiscard]] Element parse(const QByteArray& xml);

/// `base` with every attribute of `overrides` put over it.
[[nodiscard]] Attributes merged(Attributes base, const Attributes& overrides);

/// Reads attributes as the columns of a table: "a|b|c" and "1..3" each give three rows, and a plain value is the
/// same in every row.
[[nodiscard]] std::vector<Attributes> tableRows(const Attributes& columns);

} // namespace vec::svg
