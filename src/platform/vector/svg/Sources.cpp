/*
 * Turns source files into a table of definitions by id. add() parses a document, keeps its tree
 * and registers the symbols and the parts under its defs; find() and at() then look them up. A
 * symbol passes through variantsOf(), so one element can yield several ids, and substitute() fills
 * the braces in each id from that variant's values.
 */
#include "platform/vector/svg/Sources.h"

namespace vec::svg {

namespace {

std::vector<Attributes> variantsOf(const Element& symbol)
{
    // The symbol's own attributes are merged into each variant, which may itself stand for several
    // table rows. Without a variant, the symbol's attributes alone are the table.
    std::vector<Attributes> variants;
    for (const Element& child : symbol.children) {
        if (child.tag == u"variant")
            std::ranges::move(tableRows(merged(symbol.attributes, child.attributes)), std::back_inserter(variants));
    }
    return variants.empty() ? tableRows(symbol.attributes) : variants;
}

QString valueOf(const QString& name, const Attributes& values)
{
    // With the label FR, {title} tries "title.FR" and then "title"; if neither exists it throws,
    // so no brace is left unfilled.
    auto found = values.find(name + '.' + values.value(QStringLiteral("label")));
    if (found == values.end())
        found = values.find(name);
    if (found == values.end())
        throw SourceError(QString("No value for {%1}").arg(name));
    return *found;
}

} // namespace

QStringList Sources::add(const QByteArray& xml)
{
    // Definitions point into this tree. A deque keeps references to its elements valid when more
    // are appended, which a vector would not.
    const Element& document = documents_.emplace_back(parse(xml));
    QStringList symbols;
    for (const Element& child : document.children) {
        if (child.tag == u"symbol")
            symbols << addSymbol(child, document["package"]);
        else if (child.tag == u"defs")
            for (const Element& part : child.children)
                define(part["id"], {&part, part.attributes});
    }
    return symbols;
}

const Sources::Definition* Sources::find(const QString& id) const
{
    const auto found = definitions_.find(id);
    return found == definitions_.end() ? nullptr : &*found;
}

const Sources::Definition& Sources::at(const QString& id) const
{
    const Definition* definition = find(id);
    if (!definition)
        throw SourceError(QString("Nothing has the id \"%1\"").arg(id));
    return *definition;
}

QStringList Sources::addSymbol(const Element& symbol, const QString& package)
{
    QStringList ids;
    for (const Attributes& variant : variantsOf(symbol)) {
        // The id may itself be a pattern: "flag-{code}" in a row with the code FR becomes
        // "flag-FR".
        ids << substitute(variant["id"], variant);
        define(ids.last(), {&symbol, variant, variant.value("package", package)});
    }
    return ids;
}

void Sources::define(const QString& id, Definition definition)
{
    if (definitions_.contains(id))
        throw SourceError(QString("The id \"%1\" is used twice").arg(id));
    // The id lives on only as the key, so the stored attributes do not carry it.
    definition.attributes.remove("id");
    definitions_.emplace(id, std::move(definition));
}

QString substitute(const QString& text, const Attributes& values)
{
    QString result = text;
    for (qsizetype open = result.indexOf('{'); open >= 0; open = result.indexOf('{', open)) {
        const qsizetype close = result.indexOf('}', open);
        if (close < 0)
            throw SourceError(QString("Unclosed brace in \"%1\"").arg(text));
        const QString value = valueOf(result.mid(open + 1, close - open - 1), values);
        result.replace(open, close - open + 1, value);
        // Goes on after the inserted value, so braces within a value are not expanded and cannot
        // cause an endless loop.
        open += value.size();
    }
    return result;
}

} // namespace vec::svg
