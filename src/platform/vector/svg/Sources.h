#pragma once

#include "platform/vector/svg/Element.h"

#include <QStringList>

#include <deque>

namespace vec::svg {

/// The parsed source files, indexed by id. Ids are shared by all files.
class Sources {
public:
    /// A symbol, a part, a class or a palette. The variants of a symbol share its element.
    struct Definition {
        const Element* element = nullptr;
        Attributes attributes;
        QString package;
    };

    /// Returns the ids of the document's symbols.
    QStringList add(const QByteArray& xml);

    [[nodiscard]] const Definition* find(const QString& id) const;
    /// Throws for an unknown id.
    [[nodiscard]] const Definition& at(const QString& id) const;

private:
    QStringList addSymbol(const Element& symbol, const QString& package);
    void define(const QString& id, Definition definition);

    std::deque<Element> documents_;
    QHash<QString, Definition> definitions_;
};

/// The text with each "{name}" replaced by its value. In a frame labelled FR, "name.FR" goes before "name".
[[nodiscard]] QString substitute(const QString& text, const Attributes& values);

} // namespace vec::svg
