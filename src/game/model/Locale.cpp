/*
 * Registers the locale record with its three fields, fills them by moving the constructor's
 * arguments into place, and prints all of them as text.
 */
#include "game/model/Locale.h"

#include "game/model/RecordFields.h"
#include "platform/runtime/Text.h"

namespace brivio {

RECORD(Locale, amf::Record, "Locale", FIELD(cluster), FIELD(language), FIELD(country))

Locale::Locale(QString cluster, QString language, QString country)
    : cluster(std::move(cluster))
    , language(std::move(language))
    , country(std::move(country))
{
}

QString Locale::toString() const
{
    return runtime::format("<Locale[cluster:{0}, language:{1}, country:{2}]>", cluster, language, country);
}

} // namespace brivio
