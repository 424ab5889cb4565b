#pragma once

#include "platform/ui/Button.h"

namespace ui {

/// A thumb on a track, on at the right. A tap or a drag changes it, and only these dispatch CHANGE.
class ToggleSwitch : public Control {
public:
    /// The style names of its two parts, which are buttons.
    static constexpr auto THUMB_STYLE = "ToggleSwitch.Thumb";
    static constexpr auto ON_TRACK_STYLE = "ToggleSwitch.OnTrack";

    explicit ToggleSwitch(bool selected = false);

    [[nodiscard]] bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    /// Left and right bound the thumb's travel; negative ones let it run beyond the ends.
    void setPadding(const Insets& padding) { update(padding_, padding); }

protected:
    void arrange() override;
    void applyStyle() override;

private:
    void drag(const display::Touch& touch);
    void release();
    void slideHome();
    [[nodiscard]] double travel() const;
    [[nodiscard]] double progress() const { return progress_; }
    void setProgress(double progress) { update(progress_, std::clamp(progress, 0.0, 1.0)); }

    Ptr<Button> track_;
    Ptr<Button> thumb_;
    display::Animation slide_;
    Insets padding_;
    bool selected_;
    double progress_; // 0 off, 1 on
    bool dragging_ = false;
};

} // namespace ui
