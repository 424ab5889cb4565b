/*
 * Binds the server's parts to one request and reads the clock once, so that now() does not change
 * while the request runs.
 */
#include "server/Context.h"

namespace brivio::server {

Context::Context(Database& database, const Content& content, const Options& options, Dice& dice, SignIns& signIns,
                 Quotas& quotas)
    : database(database)
    , content(content)
    , options(options)
    , dice(dice)
    , signIns(signIns)
    , quotas(quotas)
    , now_(options.clock())
{
}

Context Context::at(Date date) const
{
    // The copy shares the same database, dice and quotas and keeps the language.
    Context moved = *this;
    moved.now_ = date;
    return moved;
}

Millis Context::getSeconds(const QString& key) const
{
    return runtime::fromSeconds(getNumber(key));
}

} // namespace brivio::server
