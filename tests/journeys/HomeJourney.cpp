/*
 * Drives the real home screen of the app against a local test server and checks its three tabs,
 * its reloads and its behaviour when a load is refused. Other players act through callers that
 * talk to the server directly, so a test can set up games without touching the device. The usual
 * order is sign up, prepare the server's state, move the sandbox clock, then launch and look.
 * Device and server share that clock, which is what ages an invitation or a challenge. Many tests
 * end by comparing what the screen shows with the calls recorded or with what the server holds.
 */
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/home/ChallengeRows.h"
#include "game/controls/home/HomeHeadsUpDisplayer.h"
#include "game/data/Categories.h"
#include "game/data/Tournaments.h"
#include "game/localization/getLS.h"
#include "game/model/BackendError.h"
#include "game/screens/home/HomeChallengesScreen.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/ControlThemes.h"
#include "journeys/support/Journey.h"
#include "platform/display/Stage.h"
#include "server/Context.h"

namespace brivio {

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Home : public Journey {
protected:
    // A test that wants other values sets them again before it launches, as the new player's test
    // does with its 4 open house challenges.
    Home()
    {
        // The house players stay out of the way.
        local.configure("HOUSE_CHALLENGE_DELAY_SECONDS", "[900000, 900000]");
        local.configure("HOUSE_OPEN_CHALLENGES", "0");
        local.configure("TICKETS_REGEN_MAX", "99");
    }

    void arrive()
    {
        // The first loads are given two seconds to finish, then their calls are dropped from the
        // record. Later checks such as an exact list of one nudge, or an empty list, rely on
        // starting from nothing.
        launch();
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(2);
        std::ignore = pilot.takeCalls();
    }

    void openTab(const char* style)
    {
        pilot.tap(style);
        pilot.wait(1);
    }

    /// Opens a heads-up and plays its first turn.
    static Ref<HeadsUpGame> invite(const Caller& first, const Caller& second)
    {
        // The first player has played when this returns, so the game waits for the second:
        // invite(ann, dora) leaves Ann waiting, while invite(bob, ann) gives Ann a turn to play.
        auto game = first.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {second.id, "music"});
        first.play(game, 20);
        return game;
    }

    // The stake leaves the creator's coins at once, so the creator must be able to afford it.
    static Ref<ChallengeGame> setChallenge(const Caller& creator, int stake, const QString& theme = "music")
    {
        auto challenge = creator.get<ChallengeGame>("ChallengeService/createChallenge", {theme, stake});
        creator.play(challenge, 20);
        return challenge;
    }

    // The steps are cup, championship and round, all counted from zero, and are entered and played
    // in the order given.
    static void climb(const Caller& player, std::initializer_list<std::array<int, 3>> steps)
    {
        for (const auto& [cup, championship, round] : steps) {
            const auto step = make<TournamentStep>(cup, championship, round);
            player.play(player.get<TournamentGame>("TournamentService/enterStep", {step, runtime::Clock::now()}), 2);
        }
    }

    // A positive share drags upwards and brings lower rows into view, a negative one drags down.
    // On a stage 800 high, 0.5 gives a half of 200 around y = 520, so the finger goes from 720 to
    // 320. Beyond a share of 0.7 either way, one end of the drag would lie below the stage.
    void scrollBy(double share)
    {
        const QSizeF size = display::stage().size();
        const QPointF middle(size.width() / 3, size.height() * 0.65);
        const QPointF half(0, size.height() * share / 2);
        pilot.drag(middle + half, middle - half);
        pilot.wait(1.5);
    }

    void pullToRefresh() { scrollBy(-0.5); }

    // The target must already be on display, since its box gives the start of the drag. The move
    // to the right uncovers the row's give-up button.
    void swipeAcross(const QString& target)
    {
        const QPointF start = pilot.find(target).value().box.center();
        pilot.drag(start, start + QPointF(200_dp, 0));
    }

    // Gives the wanted texts from top to bottom as they stand on the screen, whatever their order
    // in the argument. A text that is not visible is left out and one shown twice comes twice, so
    // comparing with ElementsAre checks presence and order together.
    [[nodiscard]] static QStringList textsAmong(const QStringList& wanted)
    {
        std::vector<pilot::Seen> seen = pilot::visibleControls();
        std::ranges::stable_sort(seen, std::less(), [](const pilot::Seen& each) { return each.box.top(); });
        QStringList texts;
        for (const pilot::Seen& each : seen) {
            if (wanted.contains(each.text()))
                texts << each.text();
        }
        return texts;
    }
};

TEST_F(Home, ANewPlayerFindsSomethingToDoOnEveryTab)
{
    // Replaces the fixture's 0, so that a player without friends or games still finds challenges
    // to take up.
    local.configure("HOUSE_OPEN_CHALLENGES", "4");
    signUp();
    arrive();
    shot("home-new-headsups");
    EXPECT_TRUE(pilot.sees("HOME_HEADSUP_NEWGAME_BTN"));
    EXPECT_TRUE(pilot.sees("HOME_HEADSUP_RANDOM_DISPLAYER"));
    EXPECT_FALSE(pilot.sees("HOME_HEADSUP_WAITING_TITLE"));

    openTab(TabBarsTheme::HOME_MENU_CHALLENGES);
    shot("home-new-challenges");
    EXPECT_TRUE(pilot.sees(ButtonsTheme::GREEN_SMALL_COINS));

    openTab(TabBarsTheme::HOME_MENU_TOURNAMENTS);
    shot("home-new-tournament");
    pilot.tap("HOME_TOURNAMENT_START_BTN");
    pilot.waitFor("the round", [] { return pilot::activeScreenID() != Screens::HOME_SCREEN; });
    EXPECT_THAT(takeMethods(), Contains("TournamentService/enterStep"));
}

TEST_F(Home, HeadsUpsAreSortedByWhoseTurnItIsAndCanBeNudged)
{
    const Caller ann = signUp();
    invite(ann, local.newPlayer("Slowcoach"));
    // Slowcoach's game is now over a day old while Dora's will be a minute old on arrival. One
    // nudge button is therefore expected, and none is left after it has been tapped.
    sandbox.advance(25h);
    invite(ann, local.newPlayer("Dora"));
    invite(local.newPlayer("Bob"), ann);
    sandbox.advance(1min);
    invite(local.newPlayer("Cleo"), ann);
    arrive();
    shot("home-typical-headsups");
    EXPECT_FALSE(pilot.sees("HOME_HEADSUP_RANDOM_DISPLAYER"));
    // Both games wait for Ann, and the more recent stands first: Cleo came a minute after Bob.
    EXPECT_THAT(textsAmong({"Bob", "Cleo"}), ElementsAre("Cleo", "Bob"));

    scrollBy(0.4);
    pilot.tap(ButtonsTheme::HOME_NUDGE);
    pilot.wait(1);
    EXPECT_THAT(takeMethods(), ElementsAre("HeadsUpService/nudge"));
    EXPECT_FALSE(pilot.sees(ButtonsTheme::HOME_NUDGE));
    // Among the games that wait for the rival the older one stands first, the reverse of the order
    // above.
    EXPECT_THAT(textsAmong({"Dora", "Slowcoach"}), ElementsAre("Slowcoach", "Dora"));
}

TEST_F(Home, PullingDownBringsAnInvitationThatASwipeGivesUp)
{
    const Caller ann = signUp();
    arrive();
    // Bob invites Ann after her first loads are over, so his row has to come from the pull.
    const Caller bob = local.newPlayer("Bob");
    invite(bob, ann);
    pullToRefresh();
    swipeAcross("Bob");
    shot("home-swiped");
    pilot.tap(ButtonsTheme::HOME_GIVE_UP);
    pilot.tap("STD_CANCEL");
    pilot.wait(1);
    EXPECT_TRUE(pilot.sees("Bob"));

    // Cancelling left the row swiped open, so the button can be tapped again without a second
    // swipe.
    pilot.tap(ButtonsTheme::HOME_GIVE_UP);
    pilot.until("HOME_HEADSUP_CONFIRM_GIVEUP_TITLE");
    pilot.wait(0.5); // the alert slides in
    shot("home-give-up-alert");
    pilot.tap("HOME_HEADSUP_CONFIRM_GIVEUP_BTN");
    pilot.wait(1);
    EXPECT_FALSE(pilot.sees("Bob"));
    // Read through Bob's own calls, which shows that the give-up reached the server and not just
    // Ann's list.
    EXPECT_TRUE(bob.list<HeadsUpGame>("HeadsUpService/getUpdates", {nullptr}).at(0)->isGivenUp());
}

TEST_F(Home, ALongListReusesItsRowsAndShowsEachGameAsItIs)
{
    const Caller ann = signUp();
    for (int i = 0; i < 60; ++i) {
        const Caller opponent = local.newPlayer(QString("Rival%1").arg(i));
        // Rivals 0 to 29 were invited by Ann and wait at the bottom, rivals 30 to 59 wait for her
        // at the top. The second between them gives every game its own time.
        i < 30 ? invite(ann, opponent) : invite(opponent, ann);
        sandbox.advance(1s);
    }
    arrive();
    shot("home-full-top");
    // The addresses serve as identities: a row that is reused for another game adds a name but no
    // new address.
    std::set<const ui::Control*> rows;
    std::set<QString> names;
    while (!pilot.sees("Rival0")) {
        scrollBy(0.5);
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            if (dynamic_cast<const HomeHeadsUpDisplayer*>(seen.control.get()))
                rows.insert(seen.control.get());
            if (seen.text().startsWith("Rival"))
                names.insert(seen.text());
        }
    }
    shot("home-full-bottom");
    // Names are gathered after each scroll, not before the first, so some at the top may be missed
    // and the bound stays under 60.
    EXPECT_GT(names.size(), 50U);
    EXPECT_LT(rows.size(), 20U);
    // The games at the bottom wait for the rival. A row reused from the top that kept its play
    // button would show here.
    EXPECT_FALSE(pilot.sees(ButtonsTheme::HOME_PLAY));
}

TEST_F(Home, NamesAndColoursFromOutsideAreNeverMarkup)
{
    local.edit("themes.txt", R"(\| Music \| Musique)", "| <b>Pop & rock | <b>Pop & rock");
    const Caller ann = signUp();
    const Caller eve = local.newPlayer("Eve");
    invite(eve, ann);
    setChallenge(eve, 20);
    // The name is changed in the table after Eve's game and challenge exist. Both columns take the
    // same bound value, as ?1 stands twice.
    local.server->transact([&](server::Context& context) {
        context.database.run("UPDATE players SET username = ?1, display_name = ?1 WHERE id = ?2", QString("<i>Eve"),
                             eve.id);
    });
    arrive();

    swipeAcross("<i>Eve");
    pilot.tap(ButtonsTheme::HOME_GIVE_UP);
    pilot.until(getLS("HOME_HEADSUP_CONFIRM_GIVEUP", "<i>Eve"));
    pilot.tap("STD_CANCEL");
    openTab(TabBarsTheme::HOME_MENU_CHALLENGES);
    EXPECT_TRUE(pilot.sees("<i>Eve"));
    EXPECT_TRUE(pilot.sees("<b>Pop & rock"));

    Theme theme;
    theme.name = "Art";
    theme.category = make<Category>();
    theme.category->color = "0x1F8FE5";
    // The 0x prefix turns into the # that the markup needs.
    EXPECT_EQ(coloredThemeName(theme).source(), R"(<font color="#1F8FE5">Art</font>)");
    theme.category->color = R"(0x1F8FE5" size="400)";
    // A colour with more than its hex digits is dropped whole, so its quote cannot end the
    // attribute and add a size.
    EXPECT_EQ(coloredThemeName(theme).source(), "<font>Art</font>");
}

TEST_F(Home, TakingAChallengeStakesItsCoinsUnlessSomebodyWasFaster)
{
    const Caller ann = signUp();
    const auto taken = setChallenge(local.newPlayer("Bob"), 20);
    sandbox.advance(1min);
    setChallenge(local.newPlayer("Cleo"), 30, "history");
    sandbox.advance(1min);
    setChallenge(ann, 10, "animals");
    arrive();
    openTab(TabBarsTheme::HOME_MENU_CHALLENGES);
    shot("home-typical-challenges");

    // Dora is faster once Ann's tab is already displayed, so the device still offers a challenge
    // that the server has given away.
    local.newPlayer("Dora").succeed("ChallengeService/pickUpChallenge", {taken->id});
    pilot.tap("20");
    pilot.until("HOME_CHALLENGES_PICKUP_TITLE");
    pilot.wait(0.5);
    shot("home-challenge-pick-up-alert");
    pilot.tap("STD_YES");
    pilot.until("HOME_CHALLENGES_ALREADY_PICKED_UP");
    pilot.wait(0.5);
    shot("home-challenge-taken-alert");
    pilot.tap("STD_OK");
    pilot.wait(1);
    EXPECT_FALSE(pilot.sees("Bob"));
    // Ann started with 100 and staked 10 on her own challenge. The failed attempt at 20 costs
    // nothing, and the 30 that follows leaves 60.
    EXPECT_EQ(GameData::player->coins, 90);

    pilot.tap("30");
    pilot.tap("STD_YES");
    pilot.waitFor("the challenge", [] { return pilot::activeScreenID() != Screens::HOME_SCREEN; });
    EXPECT_EQ(GameData::player->coins, 60);
    EXPECT_EQ(ann.player()->coins, 60);
}

TEST_F(Home, APlayerHoldingTheMostChallengesIsToldToSeeSomeThroughFirst)
{
    // Pays for as many stakes of 10 as the limit allows, so that the limit and not a lack of coins
    // stops her.
    local.configure("USER_STARTING_COINS", "400");
    const Caller ann = signUp();
    for (int i = 0; i < HomeChallengesScreen::MAX_CREATED; ++i)
        setChallenge(ann, 10);
    arrive();
    openTab(TabBarsTheme::HOME_MENU_CHALLENGES);
    pilot.tap("HOME_CHALLENGES_CREATE_BTN");
    pilot.until(getLS("HOME_CHALLENGES_LIMIT_POPUP", HomeChallengesScreen::MAX_CREATED));
    pilot.wait(0.5); // the alert slides in
    shot("home-challenges-limit-alert");
    pilot.tap("STD_OK");
    pilot.wait(1);
    EXPECT_EQ(pilot::activeScreenID(), Screens::HOME_SCREEN);
}

TEST_F(Home, AChallengeThatNobodyTookGivesItsStakeBackOnce)
{
    const Caller ann = signUp();
    setChallenge(ann, 50);
    sandbox.advance(73h);
    arrive();
    openTab(TabBarsTheme::HOME_MENU_CHALLENGES);
    shot("home-overdue");
    pilot.tap(ButtonsTheme::HOME_OVERDUE);
    pilot.until("HOME_CHALLENGES_OVERDUE_TITLE");
    pilot.wait(0.5);
    shot("home-overdue-alert");
    pilot.tap("STD_OK");
    pilot.wait(1);
    // Asks the server again: a refund that was not settled there would bring the overdue button
    // back, and one paid twice would show 150 coins instead of 100.
    pullToRefresh();
    EXPECT_FALSE(pilot.sees(ButtonsTheme::HOME_OVERDUE));
    EXPECT_EQ(GameData::player->coins, 100);
    EXPECT_EQ(ann.player()->coins, 100);
}

TEST_F(Home, TheLadderGoesOnFromThePlayersBestStep)
{
    const Caller ann = signUp();
    const Caller bob = local.newPlayer("Bob");
    ann.succeed("FriendService/addFriend", {bob.id});
    climb(bob, {{0, 0, 0}});
    climb(ann, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}});
    arrive();
    openTab(TabBarsTheme::HOME_MENU_TOURNAMENTS);
    shot("home-typical-tournament");
    EXPECT_FALSE(pilot.sees("HOME_TOURNAMENT_START_BTN"));
    scrollBy(0.5);
    shot("home-typical-tournament-2");
    // Ann's best step is round 0 of championship 2, so round 1 comes next. The button counts from
    // one and reads 2, while the step entered is (0, 2, 1).
    pilot.tap(getLS("HOME_TOURNAMENT_ROUND_BTN", 2));
    pilot.waitFor("the round", [] { return pilot::activeScreenID() != Screens::HOME_SCREEN; });
    EXPECT_TRUE(
        Tournaments::currentPlayerWeek()->tournament->tournamentStep->isSameStep(make<TournamentStep>(0, 2, 1)));
}

TEST_F(Home, OnlyALongAbsenceReloadsAndALostReloadDoesNotBlockTheScreen)
{
    const Caller ann = signUp();
    arrive();
    // The clock moves while the app is in the background, so the duration is the length of the
    // absence that the app sees on its return.
    const auto stayAway = [this](Millis duration) {
        pilot.background();
        sandbox.advance(duration);
        pilot.foreground();
        pilot.wait(2);
    };
    invite(local.newPlayer("Bob"), ann);
    stayAway(299s);
    EXPECT_THAT(takeMethods(), IsEmpty());
    // Reloading begins at exactly 300 seconds away, one second more than the absence that made no
    // call.
    stayAway(300s);
    EXPECT_TRUE(pilot.sees("Bob"));
    EXPECT_FALSE(LoadingDialog::isShown());

    invite(local.newPlayer("Cleo"), ann);
    pilot.setOnline(false);
    stayAway(1h);
    EXPECT_FALSE(LoadingDialog::isShown());
    pilot.setOnline(true);
    // No further absence is needed: the lost reload is made up for once the network is back.
    pilot.until("Cleo");

    // A refused load stops the reload there, and its alert leaves nothing waiting.
    pilot.refuseCallsTo("HeadsUpService/getUpdates", BackendError::INVALID_REQUEST_PARAMETERS);
    std::ignore = takeMethods();
    stayAway(1h);
    pilot.tap("STD_OK");
    pilot.wait(0.5);
    EXPECT_FALSE(LoadingDialog::isShown());
    EXPECT_THAT(takeMethods(), Not(Contains("ChallengeService/getPlayerChallenges")));
}

/// A load of the home screen's first display that the server refuses.
struct RefusedLoad {
    // Becomes the end of the test's name, so it must be unique in the list and made of letters and
    // digits.
    const char* name;
    const char* method;
    int code;
    /// The tournament's load, which carries the completion on the heads-up tab, answers only once the refusal is over.
    bool isWeekSlow = false;
    /// Tells the player nothing.
    bool isSilent = false;
};

class RefusedHomeLoad : public Home, public testing::WithParamInterface<RefusedLoad> {
protected:
    // Several refused loads may stack their alerts, so they are closed until none is left. The
    // pause lets a closing alert go before the next look. A silent refusal has no alert to wait
    // for, and the end of the loading pop-up is awaited instead.
    void dismissAlerts(bool isSilent)
    {
        pilot.until(Screens::HOME_SCREEN);
        if (isSilent)
            return pilot.waitFor("the loads", [] { return !LoadingDialog::isShown(); });
        pilot.until("STD_OUPS");
        while (pilot.sees("STD_OUPS")) {
            pilot.tap("STD_OK");
            pilot.wait(0.5);
        }
    }

    /// Away to the settings and back.
    void displayAgain()
    {
        pilot.tap(ButtonsTheme::SETTINGS);
        pilot.until(Screens::SETTINGS_SCREEN);
        pilot.wait(0.5);
        pilot.key(display::Key::Back);
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(2);
    }
};

constexpr auto WEEK = "TournamentService/getPlayerWeek";

INSTANTIATE_TEST_SUITE_P(
    Home, RefusedHomeLoad,
    testing::Values(
        RefusedLoad{"Week", WEEK, BackendError::INVALID_REQUEST_PARAMETERS},
        RefusedLoad{"WeekByAServerError", WEEK, BackendError::RPC_ERROR},
        RefusedLoad{"HeadsUps", "HeadsUpService/getUpdates", BackendError::INVALID_REQUEST_PARAMETERS},
        RefusedLoad{"PlayerChallenges", "ChallengeService/getPlayerChallenges", BackendError::RPC_ERROR},
        RefusedLoad{"ChallengesToFace", "ChallengeService/getChallengeList", BackendError::INVALID_REQUEST_PARAMETERS},
        RefusedLoad{"UpdatedChallengesToFace", "ChallengeService/getUpdatedChallengeList", BackendError::RPC_ERROR},
        RefusedLoad{"HeadsUpsWhileTheWeekIsSlow", "HeadsUpService/getUpdates", BackendError::INVALID_REQUEST_PARAMETERS,
                    true},
        RefusedLoad{"PlayerChallengesWhileTheWeekIsSlow", "ChallengeService/getPlayerChallenges",
                    BackendError::RPC_ERROR, true},
        RefusedLoad{"AppUpdate", "AppService/getAppUpdateWithPlayer", BackendError::RPC_ERROR, false, true}),
    [](const auto& run) { return run.param.name; });

TEST_P(RefusedHomeLoad, LeavesTheFirstDisplayUsableAndIsMadeAgainAtTheNext)
{
    const RefusedLoad& load = GetParam();
    // Does not use arrive(), whose waits make no allowance for the alerts of a refused load.
    signUpWithoutHints();
    pilot.refuseCallsTo(load.method, load.code);
    if (load.isWeekSlow)
        pilot.holdCallsTo(WEEK);
    launch();
    dismissAlerts(load.isSilent);
    EXPECT_FALSE(LoadingDialog::isShown());
    openTab(TabBarsTheme::HOME_MENU_CHALLENGES);
    EXPECT_TRUE(pilot.sees("HOME_CHALLENGES_CREATE_BTN"));
    // Only the load that carries the completion keeps the data from counting as fetched.
    EXPECT_EQ(GameData::isFetchedForPlayer(), !load.isWeekSlow && load.method != std::string_view(WEEK));

    // The refusal is lifted before the held calls are released, so the week's late answer arrives
    // when nothing is refused any more.
    pilot.refuseCallsTo({});
    if (load.isWeekSlow) {
        pilot.releaseHeldCalls();
        pilot.waitFor("the week", [] { return GameData::isFetchedForPlayer(); });
    }
    // Forgets the first display's calls, so that finding the method afterwards proves that it was
    // made again.
    std::ignore = takeMethods();
    displayAgain();
    EXPECT_THAT(takeMethods(), Contains(load.method));
    EXPECT_TRUE(GameData::isFetchedForPlayer());
    EXPECT_FALSE(LoadingDialog::isShown());
    EXPECT_FALSE(pilot.sees("STD_OUPS"));
}

TEST_F(Home, ASessionRefusedDuringTheFirstLoadsLeavesNoLoadingPopUpOverTheWelcome)
{
    signUpWithoutHints();
    pilot.refuseCallsTo(WEEK, BackendError::INVALID_SESSION);
    launch();
    pilot.until(Screens::WELCOME_SCREEN);
    // Gives the other first loads time to answer, since a late one could still put the pop-up over
    // the welcome screen.
    pilot.wait(2);
    EXPECT_FALSE(LoadingDialog::isShown());
}

} // namespace

} // namespace brivio
