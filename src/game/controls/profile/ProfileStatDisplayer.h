#pragma once

#include "game/Design.h"
#include "platform/display/Texture.h"
#include "platform/ui/Label.h"

namespace brivio {

/// The colour of statistics that are not judged.
inline constexpr QRgb STAT_COLOR_NEUTRAL = 0x1F5066;

/// A ring filled to a fraction, with a value in its middle and a name under it. The ring is drawn once, into a texture
/// of its own.
class ProfileStatDisplayer : public ui::Control {
public:
    /// The ring's side, in design pixels.
    static constexpr double DISPLAYER_SIZE = 85;

    /// A fraction outside 0 to 1 is taken as the nearer end.
    ProfileStatDisplayer(const QString& name, double fraction, const QString& bigValue, const QString& smallValue,
                         QRgb ringColor = STAT_COLOR_NEUTRAL, QRgb nameColor = STAT_COLOR_NEUTRAL);

    [[nodiscard]] double fraction() const { return fraction_; }
    [[nodiscard]] QRgb ringColor() const { return ringColor_; }

private:
    void initialize() override;
    void draw() override;

    double fraction_;
    QRgb ringColor_;
    display::TexturePtr texture_;
    ui::ObjectPtr ring_;
    Ptr<ui::Label> value_;
    Ptr<ui::Label> name_;
};

/// A value in large letters over its name.
class ProfileTextStatDisplayer : public ui::Control {
public:
    ProfileTextStatDisplayer(const QString& name, const QString& value, QRgb valueColor = STAT_COLOR_NEUTRAL);

    [[nodiscard]] const ui::Label& value() const { return *value_; }

private:
    void draw() override;

    Ptr<ui::Label> value_;
    Ptr<ui::Label> name_;
};

/// A title over a panel of three statistics side by side.
class ProfileStatGroup : public ui::Control {
public:
    ProfileStatGroup(const QString& title, std::vector<ui::ControlPtr> stats, bool separators = true);

    [[nodiscard]] const std::vector<ui::ControlPtr>& stats() const { return stats_; }
    /// Where the panel starts under the title.
    [[nodiscard]] double panelTop() const { return panel_->y(); }

private:
    void draw() override;

    Ptr<ui::Label> title_;
    ui::ObjectPtr panel_;
    std::vector<ui::ControlPtr> stats_;
    std::vector<ui::ObjectPtr> separators_;
};

} // namespace brivio
