#pragma once

#include "pilot/Sight.h"
#include "platform/ui/Label.h"

#include <QByteArray>
#include <QRgb>
#include <QString>

#include <array>
#include <functional>

namespace brivio {

/// How well a text on screen stands out from what it is drawn on, and what it needs to be legible.
struct Legibility {
    QString text;
    double ratio;
    double needed;
    /// Where it is seen.
    QRectF box;
};

/// Lays the game out at another screen size while it lasts, for journeys that look at a screen at several sizes.
class ScreenSize {
public:
    explicit ScreenSize(const char* size);
    ~ScreenSize();
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;

private:
    QByteArray saved_;
};

/// The sizes of a phone, a tall phone and a tablet.
inline constexpr std::array SCREEN_SIZES{"640x960", "1080x1920", "768x1024"};

/// The contrast ratio of two colours, from 1 to 21.
[[nodiscard]] double contrast(QRgb first, QRgb second);

/// The thresholds of legibility: large text is at least 14 points bold or 18 points, on a screen whose design width
/// of 640 pixels is 320 points.
[[nodiscard]] bool isLarge(const vec::TextFormat& format);

/// A label in sight, measured against the picture that lies under it: the label is hidden for a frame to see what
/// it stands on. A wide and solid halo is what the letters stand on; a thin outline belongs to the letters.
[[nodiscard]] Legibility legibilityOf(const pilot::Seen& seen, const ui::Label& label);

/// Each label in sight that the filter picks, measured.
[[nodiscard]] std::vector<Legibility> legibilityOfLabels(const std::function<bool(const pilot::Seen&)>& isPicked);

} // namespace brivio
