#pragma once

#include "platform/amf/Value.h"

namespace brivio {

class AppConfig {
public:
    /// Merges the values into the stored ones, and hands them all to Config. No key ever disappears.
    static void load(const amf::Map& values);
};

} // namespace brivio
