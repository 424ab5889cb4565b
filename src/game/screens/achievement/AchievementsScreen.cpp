/*
 * Lists the achievements in a single group that exists, empty, from the constructor on. The rows
 * are added only in transitionComplete(), after the stored definitions have been sorted by rank,
 * so building them does not weigh on the transition. The screen itself does not scroll; the list
 * does.
 */
#include "game/screens/achievement/AchievementsScreen.h"

#include "game/cache/Cache.h"
#include "game/localization/getLS.h"
#include "game/theme/ListsTheme.h"

namespace brivio {

namespace {

/// Design pixels.
constexpr double PADDING = 10;

} // namespace

void AchievementRow::setData(const AchievementProgressDescriptor& descriptor)
{
    ListRow::setData({.icon = descriptor.icon, .label = descriptor.name});
    setTouchable(false);
}

void AchievementRow::applyStyle()
{
    // The base style goes first, so that the word wrap set below is not overwritten by it.
    GroupedListRow::applyStyle();
    // Descriptions may take more than a line.
    setLabelWordWrap(true);
}

AchievementsScreen::AchievementsScreen()
    : HeadedScreen(getLS("ACHIEVEMENTS_SCREEN_TITLE"))
    , list_(make<AchievementsList>())
{
    // One empty group: transitionComplete() takes the front group, which must exist by then.
    list_->setGroups({{}});
    setLayout(ui::AnchorLayout());
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
}

void AchievementsScreen::initialize()
{
    HeadedScreen::initialize();
    list_->setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Auto);
    list_->setShowsScrollBars(false);
    list_->setRowStyles({.first = ListsTheme::FIRST_ITEM_RENDERER, .last = ListsTheme::LAST_ITEM_RENDERER});
    list_->setLayout({.padding = dp(PADDING)});
    list_->setHidesChildrenOutOfView(true);
    list_->setClipContent(false);
    addAnchored(list_, ui::Anchors::fill());
}

// The sort is stable, so equal ranks keep their stored order: ranks 2, 1, 2 become 1, 2, 2 with
// the two 2s as they were. Sorting comes before the rows are made because they follow the order of
// the store.
void AchievementsScreen::transitionComplete()
{
    HeadedScreen::transitionComplete();
    // The store keeps the order, by rank.
    Cache::achievements.edit(
        [](RefList<Achievement>& definitions) { std::ranges::stable_sort(definitions, {}, &Achievement::rank); });
    // A reference to the list's own rows, so each definition added below goes straight into the
    // list.
    auto& rows = list_->editGroups().front().children;
    for (const Ref<Achievement>& definition : Cache::achievements.get())
        rows.emplace_back(definition);
}

} // namespace brivio
