#pragma once

namespace brivio {

/// Sends the log where the preset wants it: nowhere in production.
class Logging {
public:
    static void init();
    static void dispose();
};

} // namespace brivio
