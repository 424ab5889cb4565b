/*
 * Keeps symbols from two origins under one set of names: SVG sources, which are expanded and built
 * at each `create`, and one block of prepared data, from which trees are read by offset. Lookups
 * try the prepared symbols first and then the sources. `prepare` creates every known symbol and
 * writes it in the form that `addPrepared` takes.
 */
#include "platform/vector/SymbolLibrary.h"

#include "platform/vector/Prepared.h"
#include "platform/vector/svg/Expander.h"
#include "platform/vector/svg/TreeBuilder.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>

namespace vec {

namespace {

/// Runs `work`, and says where a fault in the sources was met.
template<class Work>
auto within(const QString& place, Work work)
{
    // Only a `SourceError` gets the place put before its message; other exceptions pass unchanged.
    try {
        return work();
    } catch (const svg::SourceError& error) {
        throw svg::SourceError(place + ": " + error.what());
    }
}

/// Tells this form from anything else, and from its own later versions.
constexpr quint32 PREPARED_MAGIC = 0x42565033;

} // namespace

SymbolLibrary::SymbolLibrary()
    : sources_(std::make_shared<svg::Sources>())
{
}

QStringList SymbolLibrary::add(const QByteArray& source)
{
    // When this throws, `names_` is still as it was.
    QStringList added = sources_->add(source);
    names_ << added;
    return added;
}

void SymbolLibrary::addFolder(const QString& folder)
{
    QStringList paths;
    for (QDirIterator files(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths << files.next();
    // The iterator promises no order. Sorting makes the order of `names_`, and so the layout of
    // the prepared form, the same on every machine.
    paths.sort();
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw svg::SourceError(path + ": " + file.errorString());
        within(path, [&] { return add(file.readAll()); });
    }
}

void SymbolLibrary::addPrepared(QByteArray prepared)
{
    // The offsets in `preparedSymbols_` refer to a single block, so a second one has no place.
    if (prepared_)
        throw std::logic_error("A library takes one set of prepared symbols");
    auto data = std::make_shared<prepared::Data>(prepared::Data{std::move(prepared)});
    QDataStream in(data->bytes);
    quint32 magic = 0;
    quint32 count = 0;
    in >> magic >> data->framesAt >> count;
    if (magic != PREPARED_MAGIC)
        throw svg::SourceError("Not a file of prepared pictures");
    QStringList added;
    QHash<QString, PreparedSymbol> symbols;
    for (quint32 index = 0; index < count && in.status() == QDataStream::Ok; ++index) {
        QString name;
        PreparedSymbol symbol;
        in >> name >> symbol.package >> symbol.offset;
        // Looks both at what the library holds already and at the names read so far from this
        // index.
        if (contains(name) || symbols.contains(name))
            throw svg::SourceError("The symbol " + name + " is defined twice");
        symbols.insert(name, symbol);
        added << name;
    }
    // The members change only after this, so damaged or repeated data leaves the library as it
    // was.
    prepared::check(in);
    prepared_ = std::move(data);
    preparedSymbols_ = std::move(symbols);
    names_ << added;
}

QByteArray SymbolLibrary::prepare() const
{
    prepared::Writer writer;
    std::vector<qint64> offsets;
    for (const QString& name : names_) {
        // Writing moves timelines through their frames, which a tree made just for this can bear.
        const ContainerPtr tree = create(name);
        offsets.push_back(writer.add(*tree));
    }

    // The index, then the trees, then the frames. The index's size does not depend on the offsets, so it is written
    // twice: to measure it, then with the offsets moved past it.
    const auto writeIndex = [this, &offsets, &writer](qint64 shift) {
        QByteArray index;
        QDataStream out(&index, QIODevice::WriteOnly);
        // With an index of 100 bytes and 4000 bytes of trees, the first tree moves from 0 to 100
        // and the frames begin at 4100.
        out << PREPARED_MAGIC << shift + writer.trees().size() << static_cast<quint32>(names_.size());
        for (qsizetype i = 0; i < names_.size(); ++i)
            out << names_[i] << *packageOf(names_[i]) << offsets[static_cast<std::size_t>(i)] + shift;
        return index;
    };
    return writeIndex(writeIndex(0).size()) + writer.trees() + writer.frames();
}

bool SymbolLibrary::contains(const QString& name) const
{
    if (preparedSymbols_.contains(name))
        return true;
    const svg::Sources::Definition* definition = sources_->find(name);
    // Sources can define other elements as well; those are not offered as symbols.
    return definition && definition->element->tag == u"symbol";
}

std::optional<QString> SymbolLibrary::packageOf(const QString& name) const
{
    if (const auto prepared = preparedSymbols_.constFind(name); prepared != preparedSymbols_.constEnd())
        return prepared->package;
    if (!contains(name))
        return std::nullopt;
    return sources_->at(name).package;
}

std::optional<QString> SymbolLibrary::resolve(const QString& qualifiedName) const
{
    const QString name = qualifiedName.section('.', -1);
    // Splits "ui.menu.Button" into the package "ui.menu" and the name "Button". An unknown name
    // has no package, which never equals a string, so it ends here too.
    if (packageOf(name) != qualifiedName.section('.', 0, -2))
        return std::nullopt;
    return name;
}

ContainerPtr SymbolLibrary::create(const QString& name) const
{
    if (!contains(name))
        throw std::out_of_range("Unknown symbol: " + name.toStdString());
    ContainerPtr tree;
    // The cast gives null when the stored root is not a container, which the test below reports.
    if (const auto prepared = preparedSymbols_.constFind(name); prepared != preparedSymbols_.constEnd())
        tree = std::dynamic_pointer_cast<Container>(prepared::read(prepared_, prepared->offset));
    else
        tree = within(name, [&] { return svg::buildTree(svg::Expander(sources_).expand(sources_->at(name))); });
    if (!tree)
        throw svg::SourceError("The prepared symbol " + name + " is no group");
    tree->name = name;
    return tree;
}

} // namespace vec
