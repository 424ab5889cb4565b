/*
 * Finds texts by key in an in-memory index over the stored strings. update() replaces the stored
 * content and empties the index, and the next get() or has() builds it again.
 */
#include "game/localization/LocalizedStrings.h"

#include "game/cache/ArrayCache.h"
#include "game/cache/Cache.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"LocalizedStrings"};

/// Built on the first lookup after an update.
QHash<QString, QString> textsByKey;

DatastoreEntitiesCache<LocalizedString> storedStrings()
{
    return DatastoreEntitiesCache<LocalizedString>(Cache::localizedStrings);
}

void buildIndex()
{
    for (const auto& string : storedStrings().getContent()) {
        // When several strings share a name, the first one stored wins.
        if (!textsByKey.contains(string->name))
            textsByKey.insert(string->name, string->content);
    }
}

} // namespace

void LocalizedStrings::update(const RefList<LocalizedString>& incoming)
{
    storedStrings().updateContent(incoming);
    textsByKey.clear();
}

QString LocalizedStrings::get(const QString& key)
{
    // Empty also stands for "not built", so while no strings are stored each lookup reads the
    // store again.
    if (textsByKey.isEmpty())
        buildIndex();
    if (!textsByKey.contains(key))
        logger.error("Missing LocalizedString : {0}", key);
    // A missing key comes back as its own text, so callers that must tell the difference use
    // has().
    return textsByKey.value(key, key);
}

bool LocalizedStrings::has(const QString& key)
{
    if (textsByKey.isEmpty())
        buildIndex();
    return textsByKey.contains(key);
}

QString LocalizedStrings::getFormatted(const QString& key, const QStringList& arguments)
{
    return runtime::substitute(get(key), arguments);
}

} // namespace brivio
