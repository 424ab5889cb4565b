#pragma once

#include "game/model/BackendError.h"
#include "game/model/Theme.h"

namespace brivio {

/// The themes, and those of them that the player has bought.
class Themes {
public:
    [[nodiscard]] static RefList<Theme> themes();
    [[nodiscard]] static Ref<Theme> getThemeById(const QString& id);
    static void update(const RefList<Theme>& incoming);
    /// A theme that is older than its category takes the category's new copy and its date.
    static void updateThemesFromCategories(const RefList<Category>& categories);

    [[nodiscard]] static Ref<PlayerThemes> playerThemes();
    [[nodiscard]] static bool hasBoughtTheme(const Ref<Theme>& theme);
    [[nodiscard]] static int getThemePriceForCurrentPlayer(const Ref<Theme>& theme);
    static void updatePlayerThemes(const Ref<PlayerThemes>& bought);
    static void addPlayerTheme(const Ref<Theme>& theme);
    /// Once the backend has sold it, pays the player's price and adds it to the player's; answers the price paid.
    static void buy(const Ref<Theme>& theme, ResultCallback<int> onBought, FailureCallback onFailure);
};

} // namespace brivio
