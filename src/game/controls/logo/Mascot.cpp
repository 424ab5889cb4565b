/*
 * Builds a lit picture from a symbol and a flare, and fits it into a free area on request.
 */
#include "game/controls/logo/Mascot.h"

#include "game/Design.h"

namespace brivio {

namespace {

constexpr double RAYS_ALPHA = 0.8;
constexpr double COMPANY_MARGIN = 24;
constexpr double COMPANY_MIN_SCALE = 0.6;

} // namespace

Mascot::Mascot(const QString& symbol, double rays)
    : LitPicture({ArtGroup::Look, symbol}, {{ArtGroup::App, "FlareSmall"}, rays, RAYS_ALPHA})
{
}

void Mascot::keepCompanyIn(const QRectF& room)
{
    setScale(1);
    validate();
    // At one pixel per design pixel, a room 208 high leaves 160: a picture 200 high gets 0.8, and
    // one 400 high gets 0.4 and is hidden. The floor of 1 avoids a division by zero.
    const double scale = std::min(1.0, (room.height() - 2 * dp(COMPANY_MARGIN)) / std::max(1.0, height()));
    setVisible(scale >= COMPANY_MIN_SCALE);
    setScale(std::max(scale, COMPANY_MIN_SCALE));
    const QSizeF shown = size() * scaleX();
    setPosition(room.center().x() - shown.width() / 2, room.center().y() - shown.height() / 2);
}

} // namespace brivio
