/*
 * Keeps the themes and the player's purchases in two cache entries. Incoming themes are merged
 * into the stored ones, and THEMES_UPDATED goes out only if the merge changed something. A
 * purchase runs through the shop service first and touches coins and purchases only on success.
 */
#include "game/data/Themes.h"

#include "game/App.h"
#include "game/cache/Cache.h"
#include "game/data/GameData.h"
#include "game/data/MergeNewer.h"
#include "game/model/Prices.h"
#include "game/service/ShopService.h"

namespace brivio {

RefList<Theme> Themes::themes()
{
    return Cache::themes.get();
}

Ref<Theme> Themes::getThemeById(const QString& id)
{
    return findFirst(themes(), hasId(id));
}

void Themes::update(const RefList<Theme>& incoming)
{
    auto stored = themes();
    if (!mergeNewer(stored, incoming))
        return;
    Cache::themes.put(stored);
    App::dispatchEventWith(AppEvent::THEMES_UPDATED);
}

void Themes::updateThemesFromCategories(const RefList<Category>& categories)
{
    RefList<Theme> rebuilt;
    for (const auto& theme : themes()) {
        for (const auto& category : filtered(categories, equivalentTo(theme->category))) {
            // The copy leaves the stored theme untouched, so update() can still compare its old
            // date with the category's.
            const auto& copy = rebuilt.emplace_back(amf::shallowCopy(theme));
            copy->category = category;
            copy->updatedAt = category->updatedAt;
        }
    }
    update(rebuilt);
}

Ref<PlayerThemes> Themes::playerThemes()
{
    // The record is created on first need, so callers can use the result without a null check.
    if (!Cache::playerThemes.get())
        Cache::playerThemes.put(make<PlayerThemes>(GameData::player));
    return Cache::playerThemes.get();
}

bool Themes::hasBoughtTheme(const Ref<Theme>& theme)
{
    return theme && findFirst(playerThemes()->themes, equivalentTo(theme));
}

int Themes::getThemePriceForCurrentPlayer(const Ref<Theme>& theme)
{
    return Prices::theme(theme->price, GameData::requirePlayer().isPremium);
}

void Themes::updatePlayerThemes(const Ref<PlayerThemes>& bought)
{
    if (bought)
        Cache::playerThemes.put(bought);
}

void Themes::addPlayerTheme(const Ref<Theme>& theme)
{
    // Adding a theme twice has no effect, so the list holds no duplicates from here.
    if (!theme || hasBoughtTheme(theme))
        return;
    const auto bought = playerThemes();
    bought->themes.push_back(theme);
    updatePlayerThemes(bought);
}

void Themes::buy(const Ref<Theme>& theme, ResultCallback<int> onBought, FailureCallback onFailure)
{
    ShopService::buyTheme(
        theme,
        [theme, onBought = std::move(onBought)] {
            // The price is worked out when the shop has answered, so the premium status of that
            // moment decides it.
            const int price = getThemePriceForCurrentPlayer(theme);
            GameData::spendCoins(price);
            addPlayerTheme(theme);
            callIfSet(onBought, price);
        },
        std::move(onFailure));
}

} // namespace brivio
