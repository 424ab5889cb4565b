/*
 * Draws the themes offered for a new game from two kinds of pool: playable themes grouped by
 * category id, and themes still to be bought. A normal draw takes a pool, leaves out what the
 * matching memory holds, picks one of the rest at random and remembers it; the filling draws
 * ignore the memories. The list is static and shared by all pickers, while pools and memories
 * belong to one picker. A picker built while a list exists keeps it and enters its themes into its
 * own memories, so the pools must be built first.
 */
#include "game/controls/theme/ThemePicker.h"

#include "game/backend/Config.h"
#include "game/data/Categories.h"
#include "game/data/Themes.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Random.h"

namespace brivio {

namespace {

const runtime::Logger logger{"ThemePicker"};

bool contains(const RefList<Theme>& list, const Ref<Theme>& theme)
{
    return std::ranges::any_of(list, equivalentTo(theme));
}

RefList<Theme> without(const RefList<Theme>& pool, const RefList<Theme>& left)
{
    return filtered(pool, [&](const Ref<Theme>& theme) { return !contains(left, theme); });
}

// Scales a random fraction to an index: 0.6 with 4 candidates gives 2.4, so index 2. The cap holds
// a draw of exactly 1 to the last index. Callers must rule out an empty list first, and the result
// refers into `candidates`.
const Ref<Theme>& drawOne(const RefList<Theme>& candidates)
{
    const auto index = static_cast<std::size_t>(runtime::Random::real() * double(candidates.size()));
    return candidates.at(std::min(index, candidates.size() - 1));
}

/// The restart: once a memory holds as many themes as its pool, it holds only the last one.
void rememberIn(RefList<Theme>& memory, const RefList<Theme>& pool, const Ref<Theme>& theme)
{
    memory.push_back(theme);
    // With a pool of 3 and two themes remembered, the third makes the sizes equal and the memory
    // shrinks to that third theme. The other two can then be drawn again, but not the one just
    // offered.
    if (memory.size() == pool.size())
        memory = {theme};
}

} // namespace

ThemePicker::ThemePicker()
{
    for (const Ref<Category>& category : Categories::categories()) {
        if (category->active)
            usableCategories_.push_back(category);
    }
    buildPools();
    logger.info("Resetting previous chosen themes...");
    for (const Ref<Theme>& theme : currentThemes_)
        remember(theme);
    if (currentThemes_.empty())
        generateNewThemesList();
}

void ThemePicker::resetCurrentThemes()
{
    currentThemes_.clear();
}

void ThemePicker::reset()
{
    // The list stays empty until generateNewThemesList() is called, and the usable categories stay
    // those found by the constructor.
    currentThemes_.clear();
    buildPools();
}

bool ThemePicker::isPlayable(const Ref<Theme>& theme)
{
    return theme && theme->active && (theme->price == 0 || Themes::hasBoughtTheme(theme));
}

bool ThemePicker::canBuyTheme(const Ref<Theme>& theme)
{
    return theme && theme->active && !isPlayable(theme);
}

void ThemePicker::buildPools()
{
    playableThemes_.clear();
    buyableThemes_.clear();
    const RefList<Theme> themes = Themes::themes();
    for (const Ref<Category>& category : usableCategories_) {
        // Indexing creates an entry even when no theme fits, which the at() in
        // selectRandomFreeThemes() relies on.
        RefList<Theme>& pool = playableThemes_[category->id];
        for (const Ref<Theme>& theme : themes) {
            if (isPlayable(theme) && category->equivalent(theme->category))
                pool.push_back(theme);
        }
    }
    buyableThemes_ = filtered(themes, &ThemePicker::canBuyTheme);
}

void ThemePicker::remember(const Ref<Theme>& theme)
{
    // Judged by the theme's present state: one offered for sale and bought since goes to the
    // playable memory.
    if (isPlayable(theme))
        rememberPlayable(theme);
    else if (canBuyTheme(theme))
        rememberBuyable(theme);
}

void ThemePicker::rememberPlayable(const Ref<Theme>& theme)
{
    // A theme bought while its category was gone has no pool to be remembered against.
    const auto pool = theme->category ? playableThemes_.find(theme->category->id) : playableThemes_.end();
    if (pool != playableThemes_.end())
        rememberIn(previousPlayableThemes_[pool->first], pool->second, theme);
}

void ThemePicker::rememberBuyable(const Ref<Theme>& theme)
{
    rememberIn(previousBuyableThemes_, buyableThemes_, theme);
}

void ThemePicker::generateNewThemesList()
{
    logger.info("Generating a new themes list.");
    const int amount = Config::getInt(THEME_PICKER_BUYABLE_THEMES_AMOUNT);
    RefList<Theme> list;
    selectRandomPlayableThemes(list);
    const int bought = selectRandomBuyableThemes(list, amount);
    if (bought < amount) {
        logger.info("Could not find enough themes, filling with {0} random playable themes...", amount - bought);
        selectRandomFreeThemes(list, amount - bought);
    }
    currentThemes_ = list;
    logger.info("Generated {0} themes ({1} buyable) !", list.size(), bought);
}

void ThemePicker::selectRandomPlayableThemes(RefList<Theme>& list)
{
    for (const Ref<Category>& category : usableCategories_) {
        const RefList<Theme>& pool = playableThemes_[category->id];
        // A lone theme bypasses the memory, which would otherwise exclude it for good after its
        // first offer.
        const RefList<Theme> candidates =
            pool.size() == 1 ? pool : without(pool, previousPlayableThemes_[category->id]);
        if (candidates.empty()) {
            logger.info("Could not get a theme for category {0}, skipping...", category->name);
            continue;
        }
        const Ref<Theme> theme = drawOne(candidates);
        rememberPlayable(theme);
        list.push_back(theme);
    }
}

int ThemePicker::selectRandomBuyableThemes(RefList<Theme>& list, int amount)
{
    int bought = 0;
    for (int draw = 0; draw < amount; ++draw) {
        // A lone theme to buy is offered every time, but only once in a list.
        RefList<Theme> candidates = without(buyableThemes_, list);
        if (buyableThemes_.size() != 1)
            candidates = without(candidates, previousBuyableThemes_);
        if (candidates.empty()) {
            logger.info("Could not get a buyable theme, skipping..");
            continue;
        }
        const Ref<Theme> theme = drawOne(candidates);
        rememberBuyable(theme);
        list.push_back(theme);
        ++bought;
    }
    return bought;
}

void ThemePicker::selectRandomFreeThemes(RefList<Theme>& list, int amount) const
{
    RefList<Category> remaining = usableCategories_;
    // Each pass uses up one category, whether it yields a theme or not, so the loop ends and a
    // category adds at most one filler. Fewer than `amount` are added when the categories run out.
    for (int found = 0; found < amount && !remaining.empty();) {
        const auto index = static_cast<std::size_t>(runtime::Random::below(static_cast<int>(remaining.size())));
        const Ref<Category> category = remaining.at(index);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
        const RefList<Theme> candidates = without(playableThemes_.at(category->id), list);
        if (candidates.empty())
            continue;
        list.push_back(drawOne(candidates));
        ++found;
    }
}

} // namespace brivio
