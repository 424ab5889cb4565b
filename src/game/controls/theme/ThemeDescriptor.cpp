/*
 * Shows one theme as a row and reports taps on it. setTheme() stores the theme with its callbacks,
 * refreshes the icon, labels and price button, and invalidates the row so that draw() places them
 * again. Whether priceBtn_ exists decides how taps work: without it the whole row runs the
 * selection callback, with it only the button reacts and runs the selection callback, then the
 * purchase one.
 */
#include "game/controls/theme/ThemeDescriptor.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/data/Themes.h"
#include "game/model/BackendError.h"
#include "game/model/Theme.h"

namespace brivio {

// Members are initialised in the order the header declares them, which is also the order the
// children are added in. The backgrounds have to stay first to lie behind the rest.
ThemeDescriptor::ThemeDescriptor(const Ref<Theme>& theme, bool paidTheme, ThemeCallback themeSelectedCallback,
                                 ThemeCallback themeBoughtCallback)
    : background_(addChild(AppAssets::getScale9("ThemeDescriptorBG")))
    , selectedBackground_(addChild(AppAssets::getScale9("ThemeDescriptorSelectedBG")))
    , icon_(addChild(make<ThemeIcon>()))
    , separator_(addChild(AppAssets::getScale3("ThemeIconSeparator")))
    , themeLabel_(addChild(ControlFactory::getLabel({}, LabelsTheme::THEME_PICKER_THEME)))
    , categoryLabel_(addChild(ControlFactory::getLabel({}, LabelsTheme::THEME_PICKER_CATEGORY)))
    , press_(*this,
             {.onTap = [this] { callIfSet(themeSelectedCallback_); },
              .accepts = [this](const display::Touch&) { return isEnabled() && !priceBtn_; }})
{
    selectedBackground_->setVisible(false);
    separator_->setTouchable(false);
    setTheme(theme, paidTheme, std::move(themeSelectedCallback), std::move(themeBoughtCallback));
}

void ThemeDescriptor::setTheme(const Ref<Theme>& theme, bool paidTheme, ThemeCallback themeSelectedCallback,
                               ThemeCallback themeBoughtCallback)
{
    // Two null themes do not match here, so a null theme goes on to clear the name, category and
    // price.
    if (theme_ && theme && theme_->id == theme->id)
        return;
    theme_ = theme;
    paidTheme_ = paidTheme;
    themeSelectedCallback_ = std::move(themeSelectedCallback);
    themeBoughtCallback_ = std::move(themeBoughtCallback);
    icon_->setTheme(theme);
    themeLabel_->setText(theme ? theme->name : QString());
    showCategory();
    updatePriceButton();
    invalidate();
}

/// A theme whose category this device does not have shows no category line.
void ThemeDescriptor::showCategory()
{
    const Ref<Category>& category = theme_ ? theme_->category : nullptr;
    const bool shown = category && !category->isKey;
    categoryLabel_->setPresent(shown);
    if (!shown)
        return;
    // shownCategory_ keeps its value while the line is hidden, so coming back to the same category
    // needs no new text format.
    if (!category->equivalent(shownCategory_))
        categoryLabel_->setTextFormat(LabelsTheme::getThemePickerCategoryTextRendererFactory(category->color));
    shownCategory_ = category;
    categoryLabel_->setText(category->name);
}

void ThemeDescriptor::updatePriceButton()
{
    // An unpaid row, a null theme and a price of zero or less all count as free. Disposing the
    // button then also lets the row itself take taps again.
    const int price = paidTheme_ && theme_ ? Themes::getThemePriceForCurrentPlayer(theme_) : 0;
    if (price <= 0) {
        if (priceBtn_)
            std::exchange(priceBtn_, nullptr)->dispose();
        return;
    }
    if (!priceBtn_) {
        priceBtn_ =
            addChild(ControlFactory::getButton({}, ButtonsTheme::GREEN_SMALL_COINS, [this] { onPriceTapped(); }));
        // setEnabled() reaches only a button that exists, so one created in a disabled row has to
        // take over that state here.
        priceBtn_->setEnabled(isEnabled());
    }
    priceBtn_->setLabel(QString::number(price));
}

void ThemeDescriptor::onPriceTapped()
{
    // The copies keep the callbacks alive should either of them give the row another theme.
    const ThemeCallback selected = themeSelectedCallback_;
    const ThemeCallback bought = themeBoughtCallback_;
    // If the first callback gives the row another theme, the second is still the one that belonged
    // to the tapped theme.
    callIfSet(selected);
    callIfSet(bought);
}

void ThemeDescriptor::isSelected()
{
    background_->setVisible(false);
    selectedBackground_->setVisible(true);
}

void ThemeDescriptor::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    setAlpha(enabled ? 1 : DISABLED_ALPHA);
    if (priceBtn_)
        priceBtn_->setEnabled(enabled);
    // Drops a press already under way, so that it cannot end as a tap on a disabled row.
    if (!enabled)
        press_.cancel();
}

void ThemeDescriptor::draw()
{
    Control::draw();
    // An explicit width wins over the current one, while the height is fixed.
    const QSizeF size(explicitWidth().value_or(width()), dp(DESIGN_HEIGHT));
    setMeasuredSize(size);
    for (const auto& skin : {background_, selectedBackground_})
        skin->setSize(size);
    const QRectF room = QRectF({}, size).adjusted(dp(PADDING_H), 0, -dp(PADDING_H), 0);
    ui::place(*icon_, room, Align::Left, Align::Middle);
    const double separatorX = icon_->x() + icon_->width() + dp(INNER_GAP);
    separator_->setPosition(separatorX, 0);
    separator_->setHeight(size.height());
    double labelsLeft = separatorX + separator_->width() + dp(INNER_GAP);
    double labelsRight = room.right();
    if (priceBtn_) {
        ui::place(*priceBtn_, room, Align::Right, Align::Middle);
        // The labels give way to the button: if it starts at 480 and the gap is 20, they end at
        // 460.
        labelsRight = priceBtn_->x() - dp(INNER_GAP);
    }
    double labelsHeight = 0;
    for (const auto& label : {themeLabel_, categoryLabel_}) {
        label->setMaxWidth(std::max(0.0, labelsRight - labelsLeft));
        // The label must be measured anew under its new maximum width before its height is read. A
        // hidden one adds nothing.
        label->validate();
        labelsHeight += label->isVisible() ? label->height() : 0;
    }
    // Centres the labels as one block: heights of 40 and 24 in a row of 114 put the name at 25 and
    // the category at 65. With the category hidden the name moves to 37.
    const double top = (size.height() - labelsHeight) / 2;
    ui::place(*themeLabel_, labelsLeft, top);
    ui::place(*categoryLabel_, labelsLeft, top + themeLabel_->height());
}

} // namespace brivio
