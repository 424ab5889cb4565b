#pragma once

#include "game/controls/theme/ThemeDescriptor.h"
#include "game/controls/theme/ThemePicker.h"
#include "game/screens/HeadedScreen.h"

namespace brivio {

class CoinsAssetDisplayer;
class VGroup;

/// Shows the themes offered for a new game. The player picks one, buys one with coins, or pays to have the whole list
/// drawn again. What a pick leads to is the subclass's.
class ThemePickerScreen : public HeadedScreen {
public:
    static constexpr double THEMES_GAP = 5;
    static constexpr double THEMES_PADDING = 15;
    static constexpr double RESSOURCES_DISPLAYERS_PADDING_TOP = 30;
    static constexpr double COINS_DISPLAYER_PADDING_RIGHT = 15;

    ThemePickerScreen();

    [[nodiscard]] const std::shared_ptr<ThemePicker>& themePicker() const { return themePicker_; }
    [[nodiscard]] const std::vector<Ptr<ThemeDescriptor>>& rows() const { return rows_; }
    void shakeThemes();

protected:
    void initialize() override;
    QSizeF arrangeContent(const ui::Room& view) override;
    /// For a theme that the player may play. Overrides call the base class's first.
    virtual void onThemeSelected(const Ref<Theme>& theme);
    /// What the screen shows of the player's resources besides the coins, for the top left. None by default.
    [[nodiscard]] virtual ui::ControlPtr makeResourcesDisplayer() { return nullptr; }

private:
    void fitRows(double height);
    void showTheme(const Ref<Theme>& theme, std::size_t index);
    void themeTapped(const Ref<Theme>& theme);
    void buyTheme(const Ref<Theme>& theme);
    void confirmedBuying(const Ref<Theme>& theme);
    void themeBought(const Ref<Theme>& theme);
    [[nodiscard]] bool asksBeforeShaking();

    std::shared_ptr<ThemePicker> themePicker_;
    int shakes_ = 0;
    Ptr<CoinsAssetDisplayer> coins_;
    ui::ControlPtr otherResources_;
    Ptr<VGroup> rowsGroup_;
    std::vector<Ptr<ThemeDescriptor>> rows_;
    Ptr<ui::Button> shakeButton_;
};

} // namespace brivio
