/*
 * Packs a version into one number and prints it dotted.
 */
#include "game/model/Version.h"

namespace brivio {

Version::Version(int major, int minor, int build)
    : major{major}
    , minor{minor}
    , build{build}
{
}

// 2.3.4 gives 20304; minor and build must stay below 100 to keep the order.
int Version::versionNumber() const
{
    return toInt(major * 10000.0 + minor * 100.0 + build);
}

QString Version::toString() const
{
    return runtime::format("{0}.{1}.{2}", major, minor, build);
}

} // namespace brivio
