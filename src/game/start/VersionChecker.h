/*
 * Tells whether this launch found no cached version of the app.
 */
#pragma once

namespace brivio {

class VersionChecker {
public:
    static void init();
    [[nodiscard]] static bool isFirstLaunch();
};

} // namespace brivio
