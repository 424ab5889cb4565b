/*
 * Looks a key up in the signed-in player's overrides, then in the map given to set(), which must
 * come before the first get().
 */
#include "game/backend/Config.h"

#include "game/backend/Backend.h"

namespace brivio {

namespace {

std::optional<amf::Map> values;

} // namespace

void Config::set(amf::Map configVars)
{
    values = std::move(configVars);
}

amf::Value Config::get(const QString& key)
{
    if (!values)
        throw Error("Config.get(" + key + ") -> configVars are not loaded!");
    // Null without a user or for one that is no Player; then only the server's values count.
    if (const auto player = std::dynamic_pointer_cast<Player>(Backend::user)) {
        if (auto overridden = player->configOverride(key))
            return *overridden;
    }
    const auto found = values->find(key);
    if (found == values->end())
        throw Error("Config.get(" + key + ") -> could not find this config variable!");
    return found->second;
}

} // namespace brivio
