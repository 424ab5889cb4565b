/*
 * Shows the friends' and the global ranking as two pages side by side under a tab bar. The friends
 * page fills its rows on construction, while the global one shows what the cache holds and fills
 * again when its fetch answers. The chosen tab is kept in the home flow rather than in the screen,
 * so it outlives the screen; going back resets it.
 */
#include "game/screens/ranking/RankingsScreen.h"

#include "game/analytics/Analytics.h"
#include "game/controls/dialogs/LoadingLemons.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/data/FriendsRanking.h"
#include "game/data/GlobalRankings.h"
#include "game/data/PlayerProfiles.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/screens/Screens.h"
#include "game/screens/friends/NoteCard.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/ranking/RankAvatar.h"
#include "game/theme/ControlThemes.h"
#include "game/theme/ListsTheme.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

constexpr double PAGE_MARGIN = 15;
/// Between the player's row and the card under it, with room for the mascot's head.
constexpr double NOTE_GAP = 16;

// `rank` counts from 0, as the avatar adds 1 for the number shown.
ui::RowData rowFor(const Ref<Player>& player, int rank)
{
    auto rating = ControlFactory::getLabel(QString::number(player->eloRating), LabelsTheme::RANKINGS_ELO_RATING);
    return {.icon = make<RankAvatar>(player, rank), .label = vec::Markup::escape(player->name()), .accessory = rating};
}

void setUp(ui::GroupedList& list, const ui::PositionStyles& styles)
{
    list.setElasticEdges(true);
    list.setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Auto);
    list.setClipContent(false);
    list.setRowStyles(styles);
    list.setLayout({.padding = dp({0, 0, PAGE_MARGIN})});
}

// Null when the home flow is not the current one, so callers check it before use.
HomeScreenManager* home()
{
    return ScreenManager::currentAs<HomeScreenManager>();
}

} // namespace

FriendsRankingsScreen::FriendsRankingsScreen()
{
    setUp(*this,
          {ListsTheme::FRIENDS_RANKING_ITEM, ListsTheme::FRIENDS_RANKING_FIRST_ITEM,
           ListsTheme::FRIENDS_RANKING_LAST_ITEM, ListsTheme::FRIENDS_RANKING_SINGLE_ITEM});
    std::vector<ui::RowData> rows;
    rows.reserve(static_cast<std::size_t>(FriendsRanking::getCount()));
    // The index picks the player, but the number shown comes from `getRankToDisplay`.
    for (int index = 0; index < FriendsRanking::getCount(); ++index)
        rows.push_back(rowFor(FriendsRanking::getPlayerAtRank(index), FriendsRanking::getRankToDisplay(index)));
    setItems(std::move(rows));
    setVerticalScrollPosition(0);
    // Holds for an empty ranking too, not only for the player alone.
    if (FriendsRanking::getCount() <= 1)
        aloneNote_ = content().addChild(makeNoteCard(getLS("RANKINGS_FRIENDS_ALONE")));
}

QSizeF FriendsRankingsScreen::arrangeContent(const ui::Room& view)
{
    const QSizeF rows = ui::GroupedList::arrangeContent(view);
    if (!aloneNote_)
        return rows;
    // The width comes first, since the note's height is read right after validating. The size
    // returned includes the note, so scrolling reaches it: at a scale of 1, rows 60 high and a
    // note of 100 put it at 76 and give a height of 176.
    aloneNote_->setWidth(rows.width());
    aloneNote_->validate();
    aloneNote_->setPosition(0, rows.height() + dp(NOTE_GAP));
    return {rows.width(), aloneNote_->y() + aloneNote_->height()};
}

GlobalRankingsScreen::GlobalRankingsScreen()
{
    setUp(*this,
          {ListsTheme::GLOBAL_RANKING_ITEM, ListsTheme::GLOBAL_RANKING_FIRST_ITEM, ListsTheme::GLOBAL_RANKING_LAST_ITEM,
           ListsTheme::GLOBAL_RANKING_SINGLE_ITEM});
}

void GlobalRankingsScreen::initialize()
{
    // The answer fills the cache whether or not the page is still there.
    GlobalRankings::fetchRankings(bind(&GlobalRankingsScreen::display), AppError::getHandler());
    // Fills the page at once from the cache, or puts up the loading indicator, without waiting for
    // the fetch.
    display();
}

// Can run repeatedly: each run with ranks replaces all the rows, and one without leaves them as
// they are.
void GlobalRankingsScreen::display()
{
    const RefList<GlobalRank> ranks = GlobalRankings::getTopPlayers();
    if (ranks.empty()) {
        // A second run that still finds no ranks must not add another indicator.
        if (!loading_) {
            loading_ = add<LoadingJumpingLemonMC>();
            loading_->setIncludeInLayout(false);
            loading_->validate();
            // Centred on the page, which is narrower than the stage: with a stage of 400, margins
            // of 15 and an indicator of 70, x is (400 - 30 - 70) / 2 = 150.
            loading_->setPosition((display::stage().width() - 2 * dp(PAGE_MARGIN) - loading_->width()) / 2,
                                  3 * loading_->height());
        }
        return;
    }
    if (loading_)
        loading_->dispose();
    loading_ = nullptr;
    std::vector<ui::RowData> rows;
    for (const auto& rank : ranks) {
        PlayerProfiles::updateProfilesFromTournamentWeek(rank);
        // Players who share a rank each get a row with the same number: two at rank 3 both read
        // "#4".
        for (const auto& player : rank->players)
            rows.push_back(rowFor(player, rank->rank));
    }
    setItems(std::move(rows));
}

RankingsScreen::RankingsScreen()
    : HeadedScreen(getLS("RANKINGS_TITLE"))
{
}

int RankingsScreen::previousTab() const
{
    return home() ? home()->rankingsTab : FRIENDS_TAB;
}

void RankingsScreen::setPreviousTab(int tab)
{
    if (auto* flow = home())
        flow->rankingsTab = tab;
    // Before the screen is built there is no tab bar, and the tab is only noted in the flow, where
    // building reads it.
    if (tabBar_) {
        tabBar_->setSelectedIndex(tab);
        pages_->scrollToPage(tab);
    }
}

void RankingsScreen::initialize()
{
    HeadedScreen::initialize();
    Analytics::sawRankings();
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    setLayout(ui::AnchorLayout());
    tabBar_ = addAnchored(ControlFactory::getTabBar({getLS("RANKINGS_TAB_FRIENDS"), getLS("RANKINGS_TAB_GLOBAL")},
                                                    TabBarsTheme::RANKINGS),
                          {.top = 0, .right = 0, .left = 0});
    // Selected before the listener is attached, so restoring the tab cannot call `tabChanged`
    // while `pages_` is still null.
    tabBar_->setSelectedIndex(previousTab());
    tabBar_->addEventListener(ui::CHANGE, this, &RankingsScreen::tabChanged);

    // A page and the gap after it add up to one stage width: with a stage of 400 and margins of
    // 15, 370 + 30 = 400. So a neighbouring page lies wholly outside the view.
    const double pageWidth = display::stage().width() - 2 * dp(PAGE_MARGIN);
    const ui::Objects pages{make<FriendsRankingsScreen>(), make<GlobalRankingsScreen>()};
    for (const auto& page : pages)
        std::static_pointer_cast<ui::Control>(page)->setWidth(pageWidth);
    pages_ = make<HGroup>(ui::HorizontalLayout{.gap = 2 * dp(PAGE_MARGIN),
                                               .padding = dp({PAGE_MARGIN, PAGE_MARGIN, 0}),
                                               .verticalAlign = Align::Justify},
                          pages);
    pages_->setSnapToPages(true);
    // Swiping is off, so the pages move through `scrollToPage` and stay in step with the tab bar.
    pages_->setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    pages_->setHidesChildrenOutOfView(true);
    // Built now, so that the global page starts its fetch; shown once the screen has slid in.
    pages_->setVisible(false);
    addAnchored(pages_, {.top = 0, .right = 0, .bottom = 0, .left = 0, .topAnchor = tabBar_});
}

void RankingsScreen::transitionComplete()
{
    HeadedScreen::transitionComplete();
    pages_->setVisible(true);
    // The pages need their layout before the scroll to the kept tab.
    pages_->validate();
    pages_->scrollToPage(previousTab());
}

void RankingsScreen::tabChanged()
{
    const int tab = tabBar_->selectedIndex();
    pages_->scrollToPage(tab, Screens::transitionDuration());
    if (auto* flow = home())
        flow->rankingsTab = tab;
}

void RankingsScreen::backButtonTriggered()
{
    // Reset before the base class handles the key, while the home flow can still be reached from
    // here.
    if (auto* flow = home())
        flow->rankingsTab = FRIENDS_TAB;
    HeadedScreen::backButtonTriggered();
}

} // namespace brivio
