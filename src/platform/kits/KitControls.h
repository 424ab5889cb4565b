#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Group.h"

// What the stand-ins draw with. They stand for the system's own views, so the application's theme does not reach them.

namespace kits {

using display::Ptr;
using display::Rgb;

struct Phrase {
    const char* english;
    const char* french;

    /// In the device's language.
    operator QString() const;
};

inline constexpr Phrase CANCEL{"Cancel", "Annuler"};

struct Ink {
    double size = 26;
    Rgb color = 0x263238;
    bool bold = false;
    vec::TextAlign align = vec::TextAlign::Center;
};

/// Device pixels for a length of the design, at the scale of the application around the stand-in.
[[nodiscard]] double points(double length);
[[nodiscard]] ui::ObjectPtr roundedBox(Rgb color, double radius);
/// Plain text, wrapped.
[[nodiscard]] Ptr<ui::Label> kitLabel(const QString& text, const Ink& ink = {});
[[nodiscard]] Ptr<ui::Button> kitButton(const QString& label, Rgb fill, Rgb labelColor);
/// Scaled down, where needed, to fit a square of that many points.
[[nodiscard]] ui::ObjectPtr kitPicture(const QImage& picture, double side);

/// Covers the stage, above all that the application shows, and takes every touch and the back key.
class KitLayer : public ui::Group {
public:
    KitLayer(Rgb color, double alpha);

    /// Back, which also disposes the layer.
    void show(std::function<void()> onBack);
};

} // namespace kits
