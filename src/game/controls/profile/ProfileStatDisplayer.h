#pragma once

#include "game/Design.h"
#include "platform/display/Image.h"
#include "platform/ui/Label.h"

namespace brivio {

struct ProfileStatValue {
    /// Empty for a gauge without a name.
    QString name;
    /// From 0 to 1.
    double fraction = 0;
    QString valueText;
    QString unitText;
    QRgb color = 0x1F5066;
    QRgb nameColor = 0x1F5066;
};

/// A ring filled to a fraction, with a value in its middle and a name under it. The ring is drawn once, into a
/// texture of its own.
class ProfileStatDisplayer : public ui::Control {
public:
    /// The ring's side, in design pixels.
    static constexpr double DISPLAYER_SIZE = 85;

    explicit ProfileStatDisplayer(ProfileStatValue stat);

private:
    void initialize() override;
    void draw() override;

    [[nodiscard]] display::TexturePtr drawRing() const;

    ProfileStatValue stat_;
    Ptr<display::Image> ring_;
    Ptr<ui::Label> value_;
    Ptr<ui::Label> name_;
};

} // namespace brivio
