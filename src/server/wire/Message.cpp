/*
 * Looks a variable up by name, in the query before the body, so a name in both gives the query's
 * value.
 */
#include "server/wire/Message.h"

namespace brivio::server {

QString Request::variable(const QString& name) const
{
    for (const QString& encoded : {query, QString::fromUtf8(body)}) {
        for (const auto& [key, value] : runtime::decodeVariables(encoded)) {
            if (key == name)
                return value;
        }
    }
    return {};
}

} // namespace brivio::server
