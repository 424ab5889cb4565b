/*
 * Keeps one project's super-properties in a local store named after its token. The constructor
 * moves an older record into it; after that both ways of registering end in registerAll(), which
 * saves, and safeMerge() copies the values into an event.
 */
#include "game/analytics-client/Storage.h"

#include "platform/amf/Json.h"
#include "platform/runtime/Logger.h"

namespace brivio::mixpanel {

using runtime::LocalStore;

namespace {

void save(LocalStore& store)
{
    if (!store.flush())
        runtime::Logger("Mixpanel").warn("The super-properties could not be saved.");
}

} // namespace

Storage::Storage(const QString& token)
    : store_(LocalStore::open("mixpanel/mp_" + token))
{
    upgrade(token);
}

void Storage::registerAll(const amf::Map& properties)
{
    for (const auto& [name, value] : properties)
        store_.data()[name] = value;
    // Saved once after the loop, not once for each property.
    save(store_);
}

void Storage::registerOnce(const amf::Map& properties, const amf::Value& defaultValue)
{
    amf::Map missing = properties;
    // Drops the entries that already have a value of their own. With a default of 0, a stored 5
    // stays and a stored 0 is overwritten.
    std::erase_if(missing,
                  [&](const auto& entry) { return !get(entry.first).isNull() && get(entry.first) != defaultValue; });
    registerAll(missing);
}

void Storage::unregister(const QString& name)
{
    store_.data().erase(name);
    save(store_);
}

void Storage::safeMerge(amf::Map& properties) const
{
    for (const auto& [name, value] : store_.data()) {
        // A falsy value set by the caller is replaced too, not just a missing one.
        if (!properties[name].isTruthy())
            properties[name] = value;
    }
}

void Storage::upgrade(const QString& token)
{
    LocalStore& old = LocalStore::open("mixpanel");
    const amf::Value record = old.get(token);
    if (record.isNull())
        return;
    registerAll(amf::entriesOf(record["all"]));
    // Comes second, so it wins where both parts hold the same name.
    registerAll(amf::entriesOf(record["events"]));
    // Erased only after both parts are registered. The next start finds no record and returns
    // early.
    old.data().erase(token);
    save(old);
}

} // namespace brivio::mixpanel
