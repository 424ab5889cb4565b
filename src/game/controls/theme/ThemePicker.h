#pragma once

#include "game/model/Theme.h"

#include <map>

namespace brivio {

/// Chooses the themes that a new game is offered: a playable one for every category, a few to buy, and playable ones
/// to fill in when there are too few to buy. It avoids offering a theme again until its category, or the themes to
/// buy, have been gone through. The list offered is kept while the app runs, so that coming back shows the same one.
class ThemePicker {
public:
    static constexpr auto THEME_PICKER_BUYABLE_THEMES_AMOUNT = "THEME_PICKER_BUYABLE_THEMES_AMOUNT";

    ThemePicker();

    /// The list that is offered, in display order; empty before the first picker.
    [[nodiscard]] static const RefList<Theme>& currentThemes() { return currentThemes_; }
    /// Makes the next picker draw a new list of themes.
    static void resetCurrentThemes();

    /// Forgets the list and takes the themes from the stores again; what has been offered stays remembered.
    void reset();
    void generateNewThemesList();
    [[nodiscard]] static bool canBuyTheme(const Ref<Theme>& theme);
    [[nodiscard]] static bool isPlayable(const Ref<Theme>& theme);

private:
    using ByCategory = std::map<QString, RefList<Theme>>;

    void buildPools();
    void remember(const Ref<Theme>& theme);
    void rememberPlayable(const Ref<Theme>& theme);
    void rememberBuyable(const Ref<Theme>& theme);
    void selectRandomPlayableThemes(RefList<Theme>& list);
    [[nodiscard]] int selectRandomBuyableThemes(RefList<Theme>& list, int amount);
    void selectRandomFreeThemes(RefList<Theme>& list, int amount) const;

    static inline RefList<Theme> currentThemes_;

    RefList<Category> usableCategories_;
    ByCategory playableThemes_;
    RefList<Theme> buyableThemes_;
    ByCategory previousPlayableThemes_;
    RefList<Theme> previousBuyableThemes_;
};

} // namespace brivio
