/*
 * Builds test pages for the home lists, the tournament ladder, the week's results and pull to
 * refresh. Rows are passed around as descriptors, functions that make a row once they are told
 * whether it is the last of its section. The home page signs in to the test account and then runs
 * a chain of refreshes, adding sections as the data arrives, while the tournament pages work on a
 * made-up cast. The pages that use that cast for tournaments set the shared player to its first
 * member before they build anything.
 */
#include "game/controls/PullToRefresh.h"
#include "game/controls/home/ChallengeRows.h"
#include "game/controls/home/HomeGroupedList.h"
#include "game/controls/home/HomeHeadsUpDisplayer.h"
#include "game/controls/home/HomeListHeader.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/tournament/CupRows.h"
#include "game/data/Account.h"
#include "game/data/GameData.h"
#include "game/data/Tournaments.h"
#include "game/errors/AppError.h"
#include "game/model/TournamentWeek.h"
#include "game/screens/test/TestData.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"
#include "game/screens/tournament/TournamentWeekResults.h"
#include "game/settings/Deployment.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Logger.h"
#include "platform/ui/PopUps.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

const runtime::Logger logger{"TestScreen"};

// The home rows of the test account's games.

/// A header, then its rows; only the last of them is told so.
void addSection(TestScreen& screen, const QString& title, const std::vector<HomeRowDescriptor>& rows)
{
    // The header is added even when there are no rows. With three rows, the indexes 0, 1 and 2
    // give false, false and true.
    screen.add<HomeListHeader>(title);
    for (std::size_t index = 0; index < rows.size(); ++index)
        screen.addChild(rows[index](index + 1 == rows.size()));
}

std::vector<HomeRowDescriptor> headsUpRows()
{
    std::vector<HomeRowDescriptor> rows;
    for (const Ref<HeadsUpGame>& game : HeadsUps::headsUps()) {
        // The descriptor keeps its own reference to the game, as the loop variable is gone by the
        // time the row is made. The state is also read at that later moment, not when the list of
        // descriptors is built.
        rows.emplace_back([game](bool isLastItem) {
            HeadsUpRow data = HeadsUpRow::scored(game, HeadsUps::getState(game));
            data.isLastItem = isLastItem;
            auto row = make<HomeHeadsUpDisplayer>();
            row->setData(data);
            return row;
        });
    }
    return rows;
}

std::vector<HomeRowDescriptor> friendRows(const testdata::Cast& friends)
{
    std::vector<HomeRowDescriptor> rows;
    for (const Ref<Player>& player : friends) {
        // The avatar and the button are made here, along with the descriptor, whereas the game and
        // challenge rows make all their parts when the descriptor is called. The name is escaped
        // because the row takes markup, and a name may hold characters that markup would read as
        // tags.
        rows.push_back(
            HomeGroupedList::getStandardDataDescriptor(make<Avatar>(player), vec::Markup::escape(player->name()), {},
                                                       ControlFactory::getButton("Inviter", ButtonsTheme::BLUE_SMALL)));
    }
    return rows;
}

std::vector<HomeRowDescriptor> challengeToFaceRows()
{
    std::vector<HomeRowDescriptor> rows;
    for (const Ref<ChallengeGame>& challenge : Challenges::challenges()) {
        rows.emplace_back([challenge](bool isLastItem) {
            // Picking the challenge up clears its row, and nothing more.
            const auto shown = std::make_shared<std::weak_ptr<HomeChallengeToFaceDisplayer>>();
            // The callback needs the row, which does not exist until make returns, so it gets a
            // shared slot that is filled just afterwards. The slot holds a weak pointer: a strong
            // one would let the row own itself through its own callback and never be freed. If the
            // row has already gone, lock gives null and nothing happens.
            auto row = make<HomeChallengeToFaceDisplayer>(challenge, [shown] {
                if (const auto row = shown->lock())
                    row->dispose();
            });
            *shown = row;
            row->setPlace(underHeader(isLastItem));
            return row;
        });
    }
    return rows;
}

std::vector<HomeRowDescriptor> playerChallengeRows()
{
    std::vector<HomeRowDescriptor> rows;
    for (const Ref<ChallengeGame>& challenge : Challenges::playerChallenges()) {
        rows.emplace_back([challenge](bool isLastItem) {
            // The row needs a handler for its action, and this one ignores it, so pressing the row
            // here leads nowhere.
            auto row = make<HomePlayerChallengeDisplayer>([](const Ref<ChallengeGame>&, ChallengeState) {});
            row->show(challenge);
            row->setPlace(underHeader(isLastItem));
            return row;
        });
    }
    return rows;
}

/// Each section waits for the refresh that it shows, and a failure ends the chain with the standard alert.
void addHomeSections(TestScreen& screen, const testdata::Cast& friends)
{
    // The steps below are written last to first, because each one captures a copy of the step that
    // follows it. They run the other way round: games and friends, then challenges to face, then
    // the player's challenges.
    const auto onFailure = AppError::getHandler();
    const auto addPlayerChallenges =
        screen.bind([&screen] { addSection(screen, "SAMPLE CHALLENGES", playerChallengeRows()); });
    const auto addChallengesToFace = screen.bind([&screen, addPlayerChallenges, onFailure] {
        addSection(screen, "SAMPLE CHALLENGES TO FACE", challengeToFaceRows());
        Challenges::updatePlayerChallenges(addPlayerChallenges, onFailure, true);
    });
    const auto addGamesAndFriends = screen.bind([&screen, friends, addChallengesToFace, onFailure] {
        addSection(screen, "SAMPLE GAMES", headsUpRows());
        // The friends need no refresh of their own, so they go in together with the games.
        addSection(screen, "SAMPLE FRIENDS", friendRows(friends));
        Challenges::updateChallenges(addChallengesToFace, onFailure, true);
    });
    // Starts the chain. If this first refresh fails, no section is added at all; if a later one
    // fails, the sections already added stay on the page.
    HeadsUps::update(addGamesAndFriends, onFailure, true);
}

void testHomeScreen(TestScreen& screen)
{
    const Deployment& settings = Deployment::current();
    // Without a test login there is nothing to load, so the page shows a label, logs the reason
    // and returns before any sign-in is tried.
    if (settings.testLogin.isEmpty()) {
        screen.addChild(ControlFactory::getLabel("This build has no test account.", LabelsTheme::LOADING));
        return logger.info("This build has no test account.");
    }
    screen.setLayout(ui::VerticalLayout{.padding = dp(Insets(15))});
    testdata::Cast friends = testdata::standardCast(testdata::Names::On);
    // The first of the cast stands for the current player on the other pages, so it is taken out
    // here and the rest serve as friends.
    friends.erase(friends.begin());
    // The list of friends is copied into the callback because the sign-in finishes after this
    // function has returned.
    const auto onLogin = [&screen, friends] { addHomeSections(screen, friends); };
    Account::openQuietly(settings.testLogin, settings.testPassword, screen.bind(onLogin), AppError::getHandler());
}

// The tournament ladder and the week's results.

struct WonChampionship {
    const char* title;
    QRgb color;
};

constexpr QRgb SPORT = 0x1665E4;
constexpr QRgb ENTERTAINMENT = 0xE41682;
constexpr QRgb CULTURE = 0xE46916;

// The rows appear in the order of this table, where each theme's number 2 stands before its number
// 1.
constexpr WonChampionship WON_CHAMPIONSHIPS[]{
    {"SPORT 2", SPORT},
    {"SPORT 1", SPORT},
    {"DIVERTISSEMENT 2", ENTERTAINMENT},
    {"DIVERTISSEMENT 1", ENTERTAINMENT},
    {"CULTURE 2", CULTURE},
    {"CULTURE 1", CULTURE},
};

HomeRowDescriptor wonChampionshipRow(const QString& title, QRgb color, const testdata::Cast& cast)
{
    return HomeGroupedList::getChampionshipDataDescriptor(
        {1, title, color, testdata::genHomeChampions(cast),
         ControlFactory::getLabel("Gagné !", LabelsTheme::TOURNAMENT_CUP_WON_1)});
}

// The header comes first, then the final, then the won championships, which makes 2 + 6 = 8 rows
// with the table above.
std::vector<HomeRowDescriptor> silverCup(const testdata::Cast& cast)
{
    const CupRow header{.cupNumber = 1, .title = "TOURNOI D'ARGENT", .reward = 500};
    std::vector<HomeRowDescriptor> rows{
        HomeGroupedList::getCupHeaderDataDescriptor(header),
        HomeGroupedList::getCupFinaleDataDescriptor(
            {.cupNumber = 1,
             .title = "FINALE D'ARGENT",
             .champions = testdata::genHomeChampions(cast),
             .accessory = ControlFactory::getButton("Round 2", ButtonsTheme::GREEN_SMALL)}),
    };
    for (const auto& [title, color] : WON_CHAMPIONSHIPS)
        rows.push_back(wonChampionshipRow(title, color, cast));
    return rows;
}

void testHomeTournaments(TestScreen& screen)
{
    const testdata::Cast cast = testdata::standardCast();
    // Set before the list is built, so that code reading the shared player while the rows are made
    // finds a member of this cast.
    GameData::player = cast[0];
    screen.setLayout(ui::AnchorLayout());
    // Room at either side, so that the cards do not touch the edges.
    const auto list = screen.addAnchored(make<HomeGroupedList>(Insets(0, 15, 15)), ui::Anchors::fill());
    // The groups have empty titles, since the cup rows carry their own. The cup numbers run 2, 1,
    // 0 from gold down to bronze, and silver is the one shown with all its rows.
    list->setGroups({
        {"",
         {HomeGroupedList::getCupDataDescriptor({2, "TOURNOI D'OR", 1000, testdata::genHomeChampions(cast), false})}},
        {"", silverCup(cast)},
        {"",
         {HomeGroupedList::getCupDataDescriptor({0, "TOURNOI DE BRONZE", 50, testdata::genHomeChampions(cast), true})}},
    });
}

void showWeekResults(const testdata::Cast& cast)
{
    // There may be no current week, for instance when no tournament data has been loaded, and then
    // a line in the log is the sole result.
    const Ref<TournamentWeek> week = Tournaments::currentWeek();
    if (!week)
        return logger.info("There is no tournament week.");
    // The panel gets one list of champions per cup, in cup order, so a week with three cups gives
    // three lists.
    std::vector<RefList<Player>> champions;
    champions.reserve(static_cast<std::size_t>(week->getCupsNumber()));
    for (int cup = 0; cup < week->getCupsNumber(); ++cup)
        champions.push_back(testdata::genWeeklyChampions(cast));
    // The same weak slot as for the challenge rows: the closing callback has to find the panel,
    // but must not keep it alive.
    const auto shown = std::make_shared<std::weak_ptr<TournamentWeekResults>>();
    const auto panel = make<TournamentWeekResults>(week, champions, [shown] {
        if (const auto panel = shown->lock())
            ui::PopUps::dismiss(panel);
    });
    *shown = panel;
    // The panel is given the whole stage as its size before it goes up as a pop-up.
    panel->setSize(display::stage().width(), display::stage().height());
    ui::PopUps::add(panel);
}

void testWeekResults(TestScreen& screen)
{
    const testdata::Cast cast = testdata::standardCast();
    GameData::player = cast[0];
    // The week is looked up on each press and not when the page opens, so a week that is loaded in
    // between is found.
    screen.addButton(
        "Week results", [cast] { showWeekResults(cast); }, ButtonsTheme::GREEN);
}

// Pull to refresh.

constexpr double REFRESH_SECONDS = 3;

void testPullToRefresh(TestScreen& screen)
{
    screen.setLayout(ui::AnchorLayout());
    // The list and the refresh control are stored on the screen because the callbacks below reach
    // them through it, long after this function's own variables have gone.
    screen.list = screen.addAnchored(make<HomeGroupedList>(Insets(0, 10, 10)), ui::Anchors::fill());
    ui::GroupedListView& list = *screen.list;
    list.setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::On);
    list.setShowsScrollBars(false);
    list.setHidesChildrenOutOfView(true);
    // The old rows stay for the whole refresh, and the new ones come once it has ended.
    screen.pullToRefresh = PullToRefresh::attach(list, [&screen] {
        // Stands in for a server call: the new rows come from a timer, three seconds after the
        // pull.
        screen.after(REFRESH_SECONDS, [&screen] {
            screen.pullToRefresh->refreshComplete();
            testdata::genList(*screen.list);
        });
    });
    // The first rows are filled in at once, without the delay, so that there is something to pull.
    testdata::genList(*screen.list);
}

} // namespace

TestRoutines homeRoutines()
{
    return {
        {"testHomeScreen", testHomeScreen},
        {"testHomeTournaments", testHomeTournaments},
        {"testWeekResults", testWeekResults},
        {"testPullToRefresh", testPullToRefresh},
    };
}

} // namespace brivio
