#pragma once

#include "platform/amf/Value.h"

namespace brivio::server {

/// The configuration that the server both sends and plays by. Reading a missing key throws.
class Settings {
public:
    explicit Settings(const QString& path);

    [[nodiscard]] const amf::Map& values() const { return values_; }
    [[nodiscard]] const amf::Value& value(const QString& key) const;

private:
    QString path_;
    amf::Map values_;
};

} // namespace brivio::server
