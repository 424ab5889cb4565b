#pragma once

#include "platform/runtime/LocalStore.h"

namespace brivio::mixpanel {

/// The super-properties. Every change is written to the device at once; one that the device refuses holds for the run.
class Storage {
public:
    /// Takes over what older versions stored for the project.
    explicit Storage(const QString& token);

    [[nodiscard]] amf::Value get(const QString& name) const { return store_.get(name); }
    void registerAll(const amf::Map& properties);
    /// Only where nothing is stored, or the default value.
    void registerOnce(const amf::Map& properties, const amf::Value& defaultValue);
    void unregister(const QString& name);
    void unregister_all() { std::ignore = store_.clear(); }
    /// Adds the super-properties for which there is no truthy value yet.
    void safeMerge(amf::Map& properties) const;

private:
    void upgrade(const QString& token);

    runtime::LocalStore& store_;
};

} // namespace brivio::mixpanel
