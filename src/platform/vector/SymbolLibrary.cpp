#include "platform/vector/SymbolLibrary.h"

#include "platform/vector/svg/Expander.h"
#include "platform/vector/svg/TreeBuilder.h"

#include <QDirIterator>
#include <QFile>

namespace vec {

namespace {

/// Runs `work`, and says where a fault in the sources was met.
template<class Work>
auto within(const QString& place, Work work)
{
    try {
        return work();
    } catch (const svg::SourceError& error) {
        throw svg::SourceError(place + ": " + error.what());
    }
}

} // namespace

SymbolLibrary::SymbolLibrary()
    : sources_(std::make_shared<svg::Sources>())
{
}

QStringList SymbolLibrary::add(const QByteArray& source)
{
    QStringList added = sources_->add(source);
    names_ << added;
    return added;
}

void SymbolLibrary::addFolder(const QString& folder)
{
    QStringList paths;
    for (QDirIterator files(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths << files.next();
    paths.sort();
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw svg::SourceError(path + ": " + file.errorString());
        within(path, [&] { return add(file.readAll()); });
    }
}

bool SymbolLibrary::contains(const QString& name) const
{
    const svg::Sources::Definition* definition = sources_->find(name);
    return definition && definition->element->tag == u"symbol";
}

std::optional<QString> SymbolLibrary::resolve(const QString& qualifiedName) const
{
    const QString name = qualifiedName.section('.', -1);
    if (!contains(name) || sources_->at(name).package != qualifiedName.section('.', 0, -2))
        return std::nullopt;
    return name;
}

ContainerPtr SymbolLibrary::create(const QString& name) const
{
    if (!contains(name))
        throw std::out_of_range("Unknown symbol: " + name.toStdString());
    ContainerPtr tree =
        within(name, [&] { return svg::buildTree(svg::Expander(sources_).expand(sources_->at(name))); });
    tree->name = name;
    return tree;
}

} // namespace vec
