/*
 * Drives the app to a screen and compares measured boxes: overlaps, gaps to neighbours and edges,
 * heights in design units, and the contrast of texts. Boxes come from two sources that share the
 * stage's coordinates, the controls that the pilot sees and the display tree walked by allOf.
 * Tests on the plain fixture run once; those on the parameterised fixture run at three screen
 * sizes, set before the app launches. Waits before the measurements let transitions and layout
 * come to rest.
 */
#include "game/Design.h"
#include "game/backend/ServerDate.h"
#include "game/controls/logo/Mascot.h"
#include "game/controls/playscreen/GameDisplay.h"
#include "game/controls/playscreen/JokerButton.h"
#include "game/controls/profile/ProfileStats.h"
#include "game/controls/theme/ThemePicker.h"
#include "game/controls/tournament/ChampionsDisplayer.h"
#include "game/controls/tournament/CupRows.h"
#include "game/controls/tournament/TournamentCountDown.h"
#include "game/controls/tournament/WeekResultsCupDisplayer.h"
#include "game/data/Categories.h"
#include "game/data/Chat.h"
#include "game/data/GameData.h"
#include "game/data/Tournaments.h"
#include "game/localization/getLS.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/Theme.h"
#include "game/model/TournamentGame.h"
#include "game/model/TournamentWeek.h"
#include "game/model/Week.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/test/TestData.h"
#include "game/screens/tournament/TournamentWeekResults.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/ControlThemes.h"
#include "journeys/support/Flows.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Legibility.h"
#include "journeys/support/Playing.h"
#include "pilot/Sight.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Navigator.h"
#include "server/Context.h"

namespace brivio {

namespace {

/// Rules of layout that a picture would show broken: what covers a text, what falls below the fold.
class ScreenLayout : public Journey {
protected:
    // Each entry keeps its box beside its text, so a test can compare it directly with the global
    // bounds of other objects.
    [[nodiscard]] static std::vector<pilot::Seen> textsSeen()
    {
        std::vector<pilot::Seen> texts;
        std::ranges::copy_if(pilot::visibleControls(), std::back_inserter(texts),
                             [](const pilot::Seen& seen) { return !seen.text().isEmpty(); });
        return texts;
    }
};

TEST_F(ScreenLayout, TheLocksOfTheVeiledStatisticsCoverNoneOfTheirTexts)
{
    launch();
    pilot.until(Screens::WELCOME_SCREEN);
    // The veil goes straight onto the stage, so the welcome screen is hidden to keep its texts out
    // of textsSeen, which looks at whatever is visible.
    App::instance().activeScreen()->setVisible(false);
    const PlayerProfileResult profile;
    for (const int categories : {0, 3}) {
        SCOPED_TRACE(categories);
        RefList<Category> list = Categories::categories();
        // The smaller of the two sizes keeps resize from lengthening the list: with 3 asked for
        // and 2 known, it stays at 2.
        list.resize(std::min<std::size_t>(list.size(), categories));
        const auto veil = display::stage().add<ProfileFakeStatsGroup>(profile, list);
        veil->setWidth(display::stage().width() - 30_dp);
        veil->setPosition(15_dp, 100_dp);
        // No time passes between adding the veil and measuring it, so its layout is brought up to
        // date by hand before any bounds are read.
        veil->validate();

        const std::vector<pilot::Seen> texts = textsSeen();
        // These two assertions keep the loops below from passing on nothing: without texts or
        // locks there would be no pair to compare.
        ASSERT_GT(texts.size(), 12U);
        ASSERT_EQ(veil->locks().size(), 4U);
        for (const ui::ObjectPtr& lock : veil->locks()) {
            const QRectF box = lock->globalBounds();
            EXPECT_GE(box.left(), veil->globalBounds().left());
            EXPECT_LE(box.right(), veil->globalBounds().right());
            // Four locks against at least 13 texts make 52 comparisons or more. Boxes that merely
            // touch along an edge do not count as intersecting.
            for (const pilot::Seen& text : texts)
                EXPECT_FALSE(box.intersects(text.box)) << text.text().toStdString();
        }
        // The veil leaves before the next round, or its texts would be collected again along with
        // those of the second veil.
        veil->dispose();
        pilot.wait(0.1);
    }
}

/// Every control of that type under the object, from the top of the screen down.
template<class T>
std::vector<const T*> allOf(const display::Object& object)
{
    // The walk goes depth first: the object itself if it matches, then what its children yield.
    std::vector<const T*> found;
    if (const auto* match = dynamic_cast<const T*>(&object))
        found.push_back(match);
    // This is no alternative to the match above: a matching object may be a container too, and
    // matches nested inside it are wanted as well.
    if (const auto* container = dynamic_cast<const display::Container*>(&object)) {
        for (const auto& child : container->children())
            std::ranges::copy(allOf<T>(*child), std::back_inserter(found));
    }
    // Callers rely on this order to take front() as the highest and back() as the lowest. Objects
    // with the same top keep their order in the tree: tops of 300, 100 and 300 give the 100 first,
    // then the two others as they were found.
    std::ranges::stable_sort(found, {}, [](const T* each) { return each->globalBounds().top(); });
    return found;
}

double designHeight(const display::Object& object)
{
    // Dividing by the app's scale gives a figure that can be compared with the design, and
    // rounding absorbs fractions of a pixel: 333 pixels at a scale of 1.5 are 222.
    return std::round(object.height() / App::scale);
}

TEST_F(ScreenLayout, TheTournamentsTabDrawsEveryCupAndChampionshipWhole)
{
    const Caller ann = signUp();
    // Tickets are written straight to the database, so that the five steps entered below do not
    // hang on a newcomer's supply.
    local.server->transact([&](server::Context& context) {
        context.database.run("UPDATE players SET tickets = 99, regen_started_at = NULL WHERE id = ?1", ann.id);
    });
    // The Bronze Cup won: the Silver Cup is open, and nobody has reached the Gold Cup.
    for (const auto& [cup, championship, round] : {std::array{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 2, 1}, {0, 2, 2}}) {
        // Each triple is cup, championship and round. The first two championships are entered at
        // round 0 alone, and the last is played through rounds 0, 1 and 2.
        ann.play(ann.get<TournamentGame>("TournamentService/enterStep",
                                         {make<TournamentStep>(cup, championship, round), runtime::Clock::now()}),
                 2);
    }
    arriveHome();
    pilot.tap(TabBarsTheme::HOME_MENU_TOURNAMENTS);
    pilot.wait(1);
    shot("tournaments-won-open-unreached");

    const display::Object& stage = display::stage();
    const auto collapsed = allOf<HomeCupRenderer>(stage);
    ASSERT_EQ(collapsed.size(), 2U);
    for (const HomeCupRenderer* cup : collapsed) {
        // The 222 is the sum of the two parts checked in this test, 110 for the header and 112 for
        // the one championship, so a collapsed cup neither cuts its block nor leaves a gap.
        EXPECT_EQ(designHeight(*cup), 222);
        const auto block = allOf<HomeChampionshipRenderer>(*cup);
        ASSERT_EQ(block.size(), 1U);
        EXPECT_EQ(designHeight(*block.front()), 112);
    }
    const auto headers = allOf<HomeCupHeader>(stage);
    // There is one header more than there are collapsed cups: the open cup has a header too, but
    // no HomeCupRenderer around its rows.
    ASSERT_EQ(headers.size(), 3U);
    for (const HomeCupHeader* header : headers)
        EXPECT_EQ(designHeight(*header), 110);
    // The open cup's championships, the final at the top, whether or not anyone has reached them.
    std::vector<double> open;
    // The search also finds the single block inside each collapsed cup. Those have a
    // HomeCupRenderer as direct parent and are passed over, which leaves the rows of the open cup.
    for (const HomeChampionshipRenderer* row : allOf<HomeChampionshipRenderer>(stage)) {
        if (!row->parent() || !dynamic_cast<const HomeCupRenderer*>(row->parent()))
            open.push_back(designHeight(*row));
    }
    // The matcher fixes the number of rows as well as their heights, so a row that is missing
    // fails here too.
    EXPECT_THAT(open, testing::ElementsAre(137, 137, 137));
    EXPECT_TRUE(std::ranges::any_of(allOf<HomeChampionshipRenderer>(stage), [](const auto* row) {
        return row->championsDisplayer()->getChampions().empty() && !row->accessory();
    })) << "a championship that nobody has reached";
}

/// The same rules at the screen sizes of the common phones and tablets.
class ScreenLayoutOnScreen : public ScreenLayout, public testing::WithParamInterface<QSize> {
protected:
    // The size is set in the constructor, so that it is in place before a test body launches the
    // app.
    ScreenLayoutOnScreen() { useScreen(GetParam()); }

    // The box of one tab stands for the whole bar, so that tab has to be on the screen when this
    // is called.
    [[nodiscard]] QRectF tabBar() const { return pilot.find(TabBarsTheme::HOME_MENU_TOURNAMENTS).value().box; }
};

/// A text that a Part gives its colour and size, over the ground that our look gives it.
void expectLegible(const QString& text)
{
    SCOPED_TRACE(text.toStdString());
    // The same text may stand in several places on different grounds, so each label that reads
    // exactly this is measured.
    const std::vector<Legibility> measured =
        legibilityOfLabels([&](const pilot::Seen& seen) { return seen.text() == text; });
    for (const Legibility& legibility : measured)
        EXPECT_GE(legibility.ratio, legibility.needed) << "at " << legibility.box.top();
    // Without this check, a text that is not on the screen would pass, as the loop would have
    // nothing to measure.
    EXPECT_FALSE(measured.empty());
}

TEST_P(ScreenLayoutOnScreen, TheGoldCupsTitleAndTheChatsDatesAndTitlesStandOutFromTheirGround)
{
    const Caller ann = signUpWithoutHints();
    const Caller bob = local.newPlayer("Bob");
    bob.call("FriendService/addFriendWithUsername", {"Ann"});
    bob.call("ChatService/sendMessage", {ann.id, "Une partie ?", nullptr});
    arriveHome();
    pilot.tap(TabBarsTheme::HOME_MENU_TOURNAMENTS);
    pilot.wait(1);
    // The week lists its cups from the lowest up, bronze at index 0, so the last one is the gold
    // cup.
    expectLegible(Tournaments::currentWeek()->cups.back()->name);

    // An earlier comment on a game that Bob won, which stands on the band of the game's result.
    const Ref<Player> opponent = bob.player();
    const auto game = testdata::genHeadsUp({GameData::player, opponent});
    // The result is set by hand to a defeat for the signed-in player, which is what makes the chat
    // use the title that is looked up below.
    game->isDraw = false;
    game->winner = opponent;
    // An hour's difference puts this comment before Bob's message: if it is now 14:00, it is dated
    // 13:00.
    const Date before = ServerDate::get() - std::chrono::hours(1);
    Chat::cacheMessages({make<ChatMessage>(GameData::player, opponent, "Bien joué !", before, game->turns[0])},
                        opponent);
    inHomeFlow([&](HomeScreenManager& home) { home.onChat(opponent); });
    pilot.until("Une partie ?");
    pilot.wait(1);
    expectLegible(getLS("CHAT_MESSAGE_TITLE_LOST", opponent->name(), game->theme->name));
    QStringList dates;
    // The dates depend on the clock, so they are recognised by their shape, a text with both " - "
    // and a colon, instead of by their value.
    for (const pilot::Seen& seen : pilot::visibleControls())
        if (seen.text().contains(" - ") && seen.text().contains(':'))
            dates.push_back(seen.text());
    ASSERT_FALSE(dates.empty());
    // One call of expectLegible already measures all labels with the same text, so a repeated date
    // need not be passed twice.
    dates.removeDuplicates();
    for (const QString& date : dates)
        expectLegible(date);
}

TEST_P(ScreenLayoutOnScreen, TheMaintenanceTextsStandOutFromTheLightAroundTheMascot)
{
    local.start();
    // The message is set before the launch, so the app meets the maintenance as it starts and no
    // account is needed.
    local.server->setMaintenance("Back at noon");
    launch();
    pilot.until("Back at noon");
    pilot.wait(1);
    for (const char* text : {"Back at noon", "Merci de patienter ..."})
        expectLegible(text);
}

TEST_P(ScreenLayoutOnScreen, TheJokerStandsClearOfTheBottomEdge)
{
    signUpWithoutHints();
    arriveHome();
    pilot.tap("HOME_HEADSUP_NEWGAME_BTN");
    pilot.tap("FIND_OPPONENT_RANDOM");
    pilot.until(Screens::HEADS_UP_THEME_PICKER_SCREEN);
    pilot.wait(0.5);
    pilot.tap(ThemePicker::currentThemes().at(0)->name);
    pilot.waitFor("a question", [this] { return pilot.canAnswer(); });
    pilot.wait(0.5);
    shot(QString("play-joker-%1x%2").arg(GetParam().width()).arg(GetParam().height()));
    const QRectF joker = onScreen<JokerButton>()->globalBounds();
    // The jostle button's space runs from the foot of the question area to the bottom of the screen; the button
    // stands in its middle, at least the play margin from either end.
    const QRectF questionArea = onScreen<GameDisplay>()->parent()->globalBounds();
    // The two gaps are measured outwards from the button. A space of dp(118), for instance, would
    // leave dp(20) on either side of a button of dp(78).
    const double above = joker.top() - questionArea.bottom();
    const double below = display::stage().height() - joker.bottom();
    EXPECT_GE(above, dp(GameDisplay::PADDING) - 0.5);
    EXPECT_GE(below, dp(GameDisplay::PADDING) - 0.5);
    EXPECT_NEAR(above, below, 1.0);
    EXPECT_NEAR(joker.center().x(), display::stage().width() / 2, 1.0);
    EXPECT_NEAR(joker.height(), dp(78), 1.0);
}

TEST_P(ScreenLayoutOnScreen, TheNewWeeksCountdownShowsWholeUnderTheTabBar)
{
    signUpWithoutHints();
    arriveHome();
    pilot.tap(TabBarsTheme::HOME_MENU_TOURNAMENTS);
    pilot.wait(1);
    EXPECT_GE(onScreen<TournamentCountDown>()->globalBounds().top(), tabBar().bottom() - 0.5);
    // A week in which the player played has results to show when it ends.
    pilot.tap("HOME_TOURNAMENT_START_BTN");
    playTurn(pilot);
    playOnTo(pilot, Screens::HOME_SCREEN, std::chrono::minutes(2));
    pilot.wait(2);
    // The app may come back with the tournaments already in view, so the tab is tapped only when
    // their title is not found.
    if (!pilot.find("HOME_TOURNAMENT_REWARD_TITLE"))
        pilot.tap(TabBarsTheme::HOME_MENU_TOURNAMENTS);
    pilot.wait(1);

    // The player looks down the ladder, then the week ends while they are away.
    const QSizeF size = display::stage().size();
    // The finger moves up, from 90% to 30% of the height, which scrolls the list down: on a screen
    // 960 high, from 864 to 288.
    pilot.drag({size.width() / 3, size.height() * 0.9}, {size.width() / 3, size.height() * 0.3});
    pilot.wait(1.5);
    pilot.background();
    // The clock jumps by the time left in the week plus a minute: with 50 hours to go, by 50 hours
    // and 1 minute. It does so between background and foreground, so the app finds the new week on
    // its return.
    sandbox.advance(Week::getEnd(ServerDate::get()) + std::chrono::minutes(1) - ServerDate::get());
    pilot.foreground();
    // The home screen's next showing brings the week's results.
    pilot.tap(ButtonsTheme::SETTINGS);
    pilot.until(Screens::SETTINGS_SCREEN);
    pilot.key(display::Key::Back);
    pilot.until("TOURNAMENT_WEEK_RESULTS_TITLE");
    pilot.tap("STD_OK");
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(2);
    if (!pilot.find("HOME_TOURNAMENT_REWARD_TITLE"))
        pilot.tap(TabBarsTheme::HOME_MENU_TOURNAMENTS);
    pilot.wait(1);
    shot(QString("new-week-countdown-%1x%2").arg(GetParam().width()).arg(GetParam().height()));
    const QRectF countDown = onScreen<TournamentCountDown>()->globalBounds();
    // The two bounds make a band from the foot of the tab bar to dp(30) below it: the countdown is
    // neither left scrolled under the bar nor pushed far down.
    EXPECT_GE(countDown.top(), tabBar().bottom() - 0.5) << "tab bar " << tabBar().bottom();
    EXPECT_LE(countDown.top(), tabBar().bottom() + dp(30));
}

TEST_P(ScreenLayoutOnScreen, TheWeeksResultsShareTheScreensHeightAroundTheCups)
{
    launch();
    pilot.until(Screens::WELCOME_SCREEN);
    App::instance().activeScreen()->setVisible(false);
    // The results are built directly, with an empty list of players for each of the three cups and
    // a callback that does nothing, so no week has to be played.
    const auto results = display::stage().add<TournamentWeekResults>(Tournaments::currentWeek(),
                                                                     std::vector<RefList<Player>>{{}, {}, {}}, [] {});
    results->setSize(display::stage().size());
    pilot.wait(0.5);

    const auto cups = allOf<WeekResultsCupDisplayer>(*results);
    ASSERT_EQ(cups.size(), 3U);
    const auto buttons = allOf<ui::Button>(*results);
    ASSERT_EQ(buttons.size(), 1U);
    const QRectF ok = buttons.front()->globalBounds();
    const QRectF title = pilot.find("TOURNAMENT_WEEK_RESULTS_TITLE").value().box;
    const auto mascot = allOf<Mascot>(*results);
    // The room over the cups starts under the mascot when there is one, otherwise under the title.
    const double roomTop = mascot.empty() ? title.bottom() : mascot.front()->globalBounds().bottom();
    const double above = cups.front()->globalBounds().top() - roomTop;
    const double below = ok.top() - cups.back()->globalBounds().bottom();
    // The room of a taller screen goes to the mascot over the cups, and does not gather between the bronze cup and OK.
    EXPECT_GE(below, dp(10));
    EXPECT_LE(below, above + 1) << "above " << above;
    // The limit grows with the screen: 4% is 38.4 for a height of 960 and 76.8 for 1920.
    EXPECT_LE(below / display::stage().height(), 0.04) << below << " of " << display::stage().height();
    EXPECT_EQ(mascot.empty(), display::stage().height() / App::scale < 1000);
    // Its light reaches the gold cup from behind.
    const auto depth = [&](const display::Object* object) {
        while (object->parent() != results.get())
            object = object->parent();
        return std::ranges::find(results->children(), object, [](const auto& child) { return child.get(); })
            - results->children().begin();
    };
    if (!mascot.empty()) {
        EXPECT_LT(depth(mascot.front()), depth(cups.front()));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutOnScreen,
                         testing::Values(QSize(640, 960), QSize(1080, 1920), QSize(768, 1024)),
                         [](const testing::TestParamInfo<QSize>& size) {
                             // The size ends the name of each test, as in "640x960", which tells
                             // at which screen a failure arose.
                             return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height());
                         });

} // namespace

} // namespace brivio
