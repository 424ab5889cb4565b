#pragma once

#include "platform/display/PressTracker.h"
#include "platform/ui/Label.h"

namespace ui {

/// A skin or an icon for each state. A missing one falls back: a selected state to `selected`, then to the same state
/// unselected; the others to `up`.
struct StateSkins {
    ObjectPtr up;
    ObjectPtr down;
    ObjectPtr disabled;
    ObjectPtr selected;
    ObjectPtr selectedDown;
};

/// A label and an icon on a skin. The label is narrowed when the button is too small for it.
class Button : public Control {
public:
    static constexpr runtime::EventType<> TRIGGERED{"triggered"};

    explicit Button(QString label = {});

    /// `button->onTriggered(this, &Screen::play)`. Listeners run in order, even after one has disposed the button.
    template<class O, class F>
    void onTriggered(O* owner, F listener)
    {
        addEventListener(TRIGGERED, owner, std::move(listener));
    }

    /// What a completed tap does.
    virtual void trigger();
    [[nodiscard]] bool isDown() const { return press_.isDown(); }
    void setEnabled(bool enabled) override;

    [[nodiscard]] const QString& label() const { return label_->text(); }
    /// Markup is read as such only by a label format that asks for it, as in list rows.
    void setLabel(vec::Text label);
    void setLabelFormat(TextFormat format);
    void setDisabledLabelAlpha(double alpha) { update(disabledLabelAlpha_, alpha); }
    [[nodiscard]] Label& labelRenderer() const { return *label_; }

    /// The `up` skin's size, when it is set, is the least that the button measures.
    [[nodiscard]] const StateSkins& skins() const { return skins_; }
    void setSkins(StateSkins skins);
    [[nodiscard]] const StateSkins& icons() const { return icons_; }
    void setIcons(StateSkins icons);
    /// Left or right of the label.
    void setIconPosition(Align side) { update(iconPosition_, side); }
    void setIconOffset(double x, double y) { update(iconOffset_, {x, y}); }
    /// UNLIMITED pushes the icon and the label to opposite ends.
    void setGap(double gap) { update(gap_, gap); }

    [[nodiscard]] const Insets& padding() const { return padding_; }
    void setPadding(const Insets& padding) { update(padding_, padding); }
    void setHorizontalAlign(Align align) { update(horizontalAlign_, align); }

protected:
    [[nodiscard]] virtual bool looksSelected() const { return false; }
    [[nodiscard]] virtual const TextFormat& currentLabelFormat() const { return labelFormat_; }

    /// Stands at the far right, and takes its own touches.
    [[nodiscard]] const ObjectPtr& accessory() const { return accessory_; }
    void setAccessory(ObjectPtr accessory);

    void arrange() override;
    void applyStyle() override;
    [[nodiscard]] bool followsChildren() const override { return true; }
    [[nodiscard]] Object* hitTestContent(QPointF point) override;
    void onDispose() override;

private:
    [[nodiscard]] ObjectPtr forState(const StateSkins& skins) const;
    void showState();
    [[nodiscard]] double iconGap() const;
    [[nodiscard]] QSizeF accessoryRoom() const;
    void placeContent(const QRectF& box);

    display::PressTracker press_;
    Ptr<Label> label_;
    ObjectPtr icon_;
    ObjectPtr accessory_;
    TextFormat labelFormat_;
    StateSkins skins_;
    StateSkins icons_;
    QSizeF skinSize_{0, 0};
    Insets padding_;
    QPointF iconOffset_;
    double gap_ = 0;
    double disabledLabelAlpha_ = 1;
    Align iconPosition_ = Align::Left;
    Align horizontalAlign_ = Align::Center;
};

/// Dispatches CHANGE when its selection changes. A tap flips it after the TRIGGERED listeners have run.
class ToggleButton : public Button {
public:
    using Button::Button;

    [[nodiscard]] bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    /// When off, only code selects it.
    void setToggle(bool toggle) { toggle_ = toggle; }
    void setSelectedLabelFormat(TextFormat format) { update(selectedLabelFormat_, std::move(format)); }

    void trigger() override;

protected:
    [[nodiscard]] bool looksSelected() const override { return selected_; }
    [[nodiscard]] const TextFormat& currentLabelFormat() const override;
    void applyStyle() override;

private:
    std::optional<TextFormat> selectedLabelFormat_;
    bool selected_ = false;
    bool toggle_ = true;
};

} // namespace ui
