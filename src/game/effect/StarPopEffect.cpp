/*
 * Spreads stars over an area, sends each on a random flight and fades it out. The constructor cuts
 * the area into vertical slots of equal width and addStar() fills one slot. Every delay and flight
 * is a share of the effect's duration, so the stars are done by the time the effect disposes of
 * itself.
 */
#include "game/effect/StarPopEffect.h"

#include "game/App.h"
#include "game/assets/Assets.h"
#include "game/utils/RandomRange.h"

#include <numbers>

namespace brivio {

namespace {

using display::Ease;

double pick(StarPopEffect::Range range)
{
    return randRangeNum(range.from, range.to);
}

} // namespace

void StarPopEffect::add(display::Container& container, const QRectF& area, const Options& options)
{
    container.add<StarPopEffect>(area, options);
}

StarPopEffect::StarPopEffect(const QRectF& area, const Options& options)
{
    setIncludeInLayout(false);
    setTouchable(false);
    // The cast rounds down: a width of 200 at scale 2 and density 0.1 gives 10 stars. A count of 0
    // skips the loop, and with it the division by count.
    const int count = static_cast<int>(area.width() * options.density / App::scale);
    for (int i = 0; i < count; ++i) {
        const double slotWidth = area.width() / count;
        addStar({area.left() + i * slotWidth, area.top(), slotWidth, area.height()}, options);
    }
    after(options.duration, [this] { dispose(); });
}

void StarPopEffect::addStar(const QRectF& slot, const Options& options)
{
    const auto star = addChild(SecondaryAssets::getFixed("ParticleStarTexture"));
    star->centerPivot();
    star->setPosition(pick({slot.left(), slot.right()}), pick({slot.top(), slot.bottom()}));
    star->setScale(pick(options.startScale));
    star->setRotation(pick({0, 2 * std::numbers::pi}));
    // The star stays invisible during its delay, until onStart shows it.
    star->setAlpha(0);

    const double angle = pick(options.angle);
    const QPointF end = star->position() + QPointF(std::cos(angle), std::sin(angle)) * pick(options.distance);
    const double delay = options.duration * pick({0, 0.1});
    // For a duration of 1 and a delay of 0.1, the flight takes 0.54 to 0.9, so it ends by 1.
    const double flight = (options.duration - delay) * pick({0.6, 1});
    const double fade = flight * pick({0.5, 0.8});
    star->tween(flight,
                {.x = end.x(),
                 .y = end.y(),
                 .scale = pick(options.endScale),
                 .rotation = pick(options.endRotation),
                 .ease = Ease::Out,
                 .delay = delay,
                 .onStart = [image = star.get()] { image->setAlpha(1); }});
    // Ends together with the flight: a delay of 0.1, a flight of 0.9 and a fade of 0.45 start it
    // at 0.55.
    star->tween(fade, {.alpha = 0, .ease = Ease::In, .delay = delay + flight - fade});
}

} // namespace brivio
