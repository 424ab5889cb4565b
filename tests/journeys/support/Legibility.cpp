/*
 * Measures how well text labels contrast with what is drawn behind them. Visible labels that pass
 * the caller's filter are each hidden for one screenshot; the pixels under the label's box give
 * one ground colour, and the letters' colour, blended over it, is compared with it by relative
 * luminance. The screen size override is separate and works through an environment variable.
 */
#include "journeys/support/Legibility.h"

#include "game/Design.h"
#include "platform/display/Rendering.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace brivio {

namespace {

/// The relative luminance of a colour, from 0 for black to 1 for white.
double luminance(QRgb color)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(color)) + 0.7152 * linear(qGreen(color)) + 0.0722 * linear(qBlue(color));
}

// Blends channel by channel and rounds: white over black at alpha 0.5 gives 127.5, so 128.
QRgb mixed(QRgb over, QRgb under, double alpha)
{
    const auto channel = [&](int top, int bottom) {
        return static_cast<int>(std::lround(top * alpha + bottom * (1 - alpha)));
    };
    return qRgb(channel(qRed(over), qRed(under)), channel(qGreen(over), qGreen(under)),
                channel(qBlue(over), qBlue(under)));
}

/// The colour of the middle luminance among the pixels of the box.
QRgb medianColor(const QImage& picture, const QRect& box)
{
    std::vector<QRgb> pixels;
    // The box may stick out of the picture, so it is clipped before any pixel is read.
    const QRect inside = box.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            pixels.push_back(picture.pixel(x, y));
    if (pixels.empty())
        return 0;
    const auto middle = pixels.begin() + std::ssize(pixels) / 2;
    // Only the middle element needs its sorted place. With four pixels that is index 2, the
    // brighter of the middle two.
    std::ranges::nth_element(pixels, middle, {}, luminance);
    return *middle;
}

/// A glow that draws a solid halo, several design pixels wide, is what the letters stand on.
std::optional<QRgb> haloOf(const vec::TextFormat& format)
{
    constexpr double WIDE = 4;
    for (const auto& filter : format.filters)
        if (filter.kind == vec::Filter::Kind::Glow && filter.strength >= 2 && filter.alpha >= 1
            && filter.blurX >= dp(WIDE))
            return filter.color;
    return {};
}

// Multiplies down from all ancestors, so a label at 0.5 in a parent at 0.5 shows at 0.25.
double shownAlpha(const display::Object& object)
{
    double alpha = 1;
    for (const display::Object* up = &object; up; up = up->parent())
        alpha *= up->alpha();
    return alpha;
}

} // namespace

ScreenSize::ScreenSize(const char* size)
    : saved_(qgetenv("BRIVIO_SCREEN"))
{
    qputenv("BRIVIO_SCREEN", size);
}

ScreenSize::~ScreenSize()
{
    // A null array means that the variable was not set at all, which differs from set but empty.
    if (saved_.isNull())
        qunsetenv("BRIVIO_SCREEN");
    else
        qputenv("BRIVIO_SCREEN", saved_);
}

double contrast(QRgb first, QRgb second)
{
    // std::minmax of two temporaries would hand back references to them.
    const double one = luminance(first);
    const double other = luminance(second);
    // White on black gives 1.05 / 0.05 = 21, and equal colours give 1, in either order.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

bool isLarge(const vec::TextFormat& format)
{
    // 48 design pixels make 24, then 18 points, which is just large without bold.
    const double points = format.size / App::scale / 2 * 0.75;
    return points >= (format.bold ? 14 : 18);
}

Legibility legibilityOf(const pilot::Seen& seen, const ui::Label& label)
{
    const QRect box = seen.box.toAlignedRect();
    // Otherwise the label's own letters would count among the pixels of its ground.
    seen.control->setVisible(false);
    const QRgb under = medianColor(display::screenshot(), box);
    seen.control->setVisible(true);
    const vec::TextFormat& format = label.textFormat();
    const QRgb ground = haloOf(format).value_or(under);
    // Letters of a half-faded label lie closer to the ground, which lowers the ratio.
    const QRgb letters = mixed(format.color, ground, shownAlpha(label));
    return {seen.text(), contrast(letters, ground), isLarge(format) ? 3.0 : 4.5, seen.box};
}

std::vector<Legibility> legibilityOfLabels(const std::function<bool(const pilot::Seen&)>& isPicked)
{
    std::vector<Legibility> measured;
    for (const pilot::Seen& seen : pilot::visibleControls()) {
        if (const auto* label = dynamic_cast<const ui::Label*>(seen.control.get()); label && isPicked(seen))
            measured.push_back(legibilityOf(seen, *label));
    }
    return measured;
}

} // namespace brivio
