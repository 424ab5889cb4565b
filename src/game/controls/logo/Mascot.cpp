#include "game/controls/logo/Mascot.h"

namespace brivio {

namespace {

constexpr double RAYS_ALPHA = 0.8;

} // namespace

Mascot::Mascot(const QString& symbol, double rays)
    : LitPicture({ArtGroup::Look, symbol}, {{ArtGroup::App, "FlareSmall"}, rays, RAYS_ALPHA})
{
}

} // namespace brivio
