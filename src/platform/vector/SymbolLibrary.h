#pragma once

#include "platform/vector/Container.h"

#include <QHash>
#include <QStringList>

namespace vec {

namespace svg {
class Sources;
}

namespace prepared {
struct Data;
}

/// Makes vector pictures by name from SVG sources, whose format art/README.md describes.
class SymbolLibrary {
public:
    SymbolLibrary();

    /// Reads one source and returns the names of its symbols. Throws when it is malformed or repeats an id.
    QStringList add(const QByteArray& source);
    /// Reads every .svg file under a folder, which may be a resource folder.
    void addFolder(const QString& folder);
    /// Takes symbols in the form that `prepare` writes, which builds trees without parsing. Throws when the data is
    /// damaged or repeats a name.
    void addPrepared(QByteArray prepared);

    /// Every symbol in the compact form, with its package, each timeline with all its frames.
    [[nodiscard]] QByteArray prepare() const;

    /// Every symbol, in the order of the sources.
    [[nodiscard]] const QStringList& names() const { return names_; }
    [[nodiscard]] bool contains(const QString& name) const;
    /// The name of the symbol "package.Name", or nothing when that package has no such symbol.
    [[nodiscard]] std::optional<QString> resolve(const QString& qualifiedName) const;

    /// A fresh tree: a `Timeline` for a symbol with frames, else a plain `Container`. Throws for an unknown name.
    [[nodiscard]] ContainerPtr create(const QString& name) const;

private:
    struct PreparedSymbol {
        QString package;
        qint64 offset = 0;
    };

    [[nodiscard]] std::optional<QString> packageOf(const QString& name) const;

    std::shared_ptr<svg::Sources> sources_;
    std::shared_ptr<const prepared::Data> prepared_;
    QHash<QString, PreparedSymbol> preparedSymbols_;
    QStringList names_;
};

} // namespace vec
