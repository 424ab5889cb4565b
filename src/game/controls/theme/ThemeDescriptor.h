#pragma once

#include "game/Design.h"
#include "game/controls/theme/ThemeIcon.h"
#include "game/model/Theme.h"
#include "platform/display/PressTracker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace brivio {

/// One row of the theme picker: the theme's picture, its name, its category in the category's colour, and a price
/// button for a theme that has to be bought first. A row with a price button reacts only through it.
class ThemeDescriptor : public ui::Control {
public:
    using ThemeCallback = std::function<void()>;

    static constexpr double DESIGN_HEIGHT = 114;
    static constexpr double PADDING_H = 20;
    static constexpr double INNER_GAP = 20;
    static constexpr double DISABLED_ALPHA = 0.4;

    ThemeDescriptor(const Ref<Theme>& theme, bool paidTheme, ThemeCallback themeSelectedCallback,
                    ThemeCallback themeBoughtCallback);

    [[nodiscard]] const Ref<Theme>& theme() const { return theme_; }
    [[nodiscard]] bool paidTheme() const { return paidTheme_; }
    /// Null unless the theme is to be bought for more than nothing.
    [[nodiscard]] const Ptr<ui::Button>& priceBtn() const { return priceBtn_; }

    /// Nothing changes when the theme has the same id as the one shown.
    void setTheme(const Ref<Theme>& theme, bool paidTheme, ThemeCallback themeSelectedCallback,
                  ThemeCallback themeBoughtCallback);
    /// Shows the row as the one picked, for good.
    void isSelected();
    void setEnabled(bool enabled) override;

protected:
    void draw() override;

private:
    void showCategory();
    void updatePriceButton();
    void onPriceTapped();

    Ref<Theme> theme_;
    Ref<Category> shownCategory_;
    bool paidTheme_ = false;
    ThemeCallback themeSelectedCallback_;
    ThemeCallback themeBoughtCallback_;
    ui::ObjectPtr background_;
    ui::ObjectPtr selectedBackground_;
    Ptr<ThemeIcon> icon_;
    ui::ObjectPtr separator_;
    Ptr<ui::Label> themeLabel_;
    Ptr<ui::Label> categoryLabel_;
    Ptr<ui::Button> priceBtn_;
    display::PressTracker press_;
};

} // namespace brivio
