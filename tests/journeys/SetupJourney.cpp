/*
 * Follows a player from the home screen to the start of a game, by way of opponent, theme and
 * stake, for both head-to-head games and challenges. The fixture's helpers each cover one leg of
 * that path and expect the screen that the leg before it leads to. Checks compare what is shown
 * with the cached games, the player's coins and the log of server methods; reading that log
 * empties it, so each check covers the calls since the last one. Several tests tap twice or hold a
 * call back to show that one choice starts one game.
 */
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/playscreen/GameDisplay.h"
#include "game/controls/theme/ThemeDescriptor.h"
#include "game/controls/theme/ThemePicker.h"
#include "game/data/Challenges.h"
#include "game/data/HeadsUps.h"
#include "game/data/Themes.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/game/ChallengeStakeSelectScreen.h"
#include "game/screens/managers/ScreenManager.h"
#include "game/social/Social.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/ControlThemes.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Playing.h"
#include "platform/display/Stage.h"
#include "platform/kits/SocialKit.h"
#include "platform/ui/Button.h"

#include "platform/ui/TextInput.h"
#include <QDir>
#include <QFile>

namespace brivio {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Setup : public Journey {
protected:
    Setup()
    {
        // Configured in the constructor, before any test signs up or launches. The delays are far
        // longer than a test runs and no house challenges are open, so the challenges seen are
        // those the test makes.
        local.configure("HOUSE_CHALLENGE_DELAY_SECONDS", "[900000, 900000]");
        local.configure("HOUSE_OPEN_CHALLENGES", "0");
    }

    void arrive() { arriveHome(); }

    void openChallengeThemePicker()
    {
        pilot.tap(TabBarsTheme::HOME_MENU_CHALLENGES);
        pilot.wait(1);
        pilot.tap("HOME_CHALLENGES_CREATE_BTN");
        pilot.until(Screens::CHALLENGE_THEME_PICKER_SCREEN);
        pilot.wait(1);
    }

    void findOpponent()
    {
        pilot.tap("HOME_HEADSUP_NEWGAME_BTN");
        pilot.until(Screens::FIND_OPPONENT_SCREEN);
        pilot.wait(1);
    }

    // Replaces whatever the field holds. Selecting all and deleting comes first because a second
    // search on the same screen would otherwise add to the earlier name. The tap on the field
    // gives it the focus that the keys need.
    void typeUsername(const QString& username)
    {
        pilot.wait(0.5);
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            if (const auto input = std::dynamic_pointer_cast<ui::TextInput>(seen.control))
                pilot.tap(input->globalBounds().center());
        }
        pilot.key(display::Key::SelectAll);
        pilot.key(display::Key::Backspace);
        pilot.type(username);
    }

    void searchFor(const QString& username)
    {
        // The search button is on show only while the username panel is open, so its absence tells
        // that the panel must be opened first. A second search goes straight to the field.
        if (!pilot.sees("FIND_OPPONENT_WITH_USERNAME_BTN")) {
            pilot.tap("FIND_OPPONENT_WITH_USERNAME");
            pilot.wait(0.5);
            shot("find-opponent-username");
        }
        typeUsername(username);
        pilot.tap("FIND_OPPONENT_WITH_USERNAME_BTN");
        pilot.wait(1);
    }

    /// Of the answers on the play screen, in drawing order.
    [[nodiscard]] static std::vector<double> answerWidths()
    {
        std::vector<double> widths;
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            const auto* button = dynamic_cast<const ui::Button*>(seen.control.get());
            // Matches the start of the joined style names, so a button that carries further styles
            // after the answer style still counts. The box is the one seen on screen, including
            // any scaling under way.
            if (button && button->styleNames().join(' ').startsWith(ButtonsTheme::PLAY_ANSWER))
                widths.push_back(seen.box.width());
        }
        return widths;
    }

    /// The offered theme at that place in the list.
    void pickTheme(std::size_t index = 0)
    {
        pilot.wait(0.5);
        // Taps by the theme's name, so the row must already be in view: nothing scrolls here. An
        // index beyond the list throws.
        pilot.tap(ThemePicker::currentThemes().at(index)->name);
    }

    // The reference points into a control owned by the screen and holds only while that screen is
    // up, so the tests fetch it anew for each reading. Without a selector it throws, which ends
    // the test at once instead of going on with nothing.
    [[nodiscard]] static StakeSelector& stakeSelector()
    {
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            if (auto* selector = dynamic_cast<StakeSelector*>(seen.control.get()))
                return *selector;
        }
        throw Error("No stake selector on the screen");
    }

    /// Holds a finger on the track, at the far left or right.
    void holdOnTrack(bool right, double seconds)
    {
        StakeSelector& selector = stakeSelector();
        const QRectF box = selector.globalBounds();
        // The track runs along the foot of the selector, so half a thumb's height above the bottom
        // edge is the middle of the track.
        const double y = box.bottom() - selector.slider()->thumb()->height() / 2;
        const QPointF at(right ? box.right() - 4 : box.left() + 4, y);
        // A drag that starts and ends at the same point is a press held for the given seconds. The
        // point lies 4 pixels inside the edge so that it still hits the selector.
        pilot.drag(at, at, seconds);
        pilot.wait(0.2);
    }

    void openStakeScreen()
    {
        pilot.tap(TabBarsTheme::HOME_MENU_CHALLENGES);
        pilot.wait(1);
        pilot.tap("HOME_CHALLENGES_CREATE_BTN");
        pilot.until(Screens::CHALLENGE_THEME_PICKER_SCREEN);
        pickTheme();
        pilot.until(Screens::CHALLENGE_STAKE_SELECT_SCREEN);
        pilot.wait(1);
    }

    [[nodiscard]] static Ref<Theme> firstBuyable()
    {
        // The result is empty when no theme on offer can be bought, so check it before use.
        return findFirst(ThemePicker::currentThemes(), &ThemePicker::canBuyTheme);
    }
};

TEST_F(Setup, ANewPlayerGetsARandomOpponentByPickingATheme)
{
    signUp();
    arrive();
    findOpponent();
    shot("find-opponent");
    pilot.tap("FIND_OPPONENT_RANDOM");
    pilot.until(Screens::HEADS_UP_THEME_PICKER_SCREEN);
    pilot.wait(1);
    shot("theme-picker-headsup");
    EXPECT_THAT(takeMethods(), IsEmpty()) << "Before a first turn, nobody is looked for";

    // Read before the tap, while the list is still the one on the screen, to be compared with the
    // game created from it.
    const QString theme = ThemePicker::currentThemes().at(0)->id;
    pickTheme();
    pilot.waitFor("the play screen", [] { return pilot::activeScreenID() == Screens::HEADS_UP_PLAY_SCREEN; });
    EXPECT_THAT(takeMethods(), Contains("HeadsUpService/createQuickGame"));
    EXPECT_EQ(HeadsUps::headsUps().at(0)->theme->id, theme);

    pilot.waitFor("a question", [this] { return pilot.canAnswer(); });
    pilot.wait(0.2); // the last answer's swell as it fades in
    // An answer at rest spans the stage less the padding on both sides. The comparison allows for
    // floating-point rounding but not for a swell that is still going on.
    const auto panel = testing::DoubleEq(display::stage().width() - 2 * dp(GameDisplay::PADDING));
    const auto panelWide = ElementsAre(panel, panel, panel);
    EXPECT_THAT(answerWidths(), panelWide);
    // Answered as soon as it can be, while the last answer still swells: the results show at rest.
    pilot.answer(true);
    // The first answer's results have to pass before the next question can be answered, so this
    // waits for the question after it.
    pilot.waitFor("a question", [this] { return pilot.canAnswer(); });
    pilot.answer(true);
    pilot.wait(0.3); // the results, before the panel slides out
    EXPECT_THAT(answerWidths(), panelWide);
}

TEST_F(Setup, AnOpponentFoundByUsernameIsConfirmedWhenTheNameDiffers)
{
    std::ignore = local.newPlayer("Bob");
    signUp("Ann");
    arrive();
    findOpponent();

    searchFor(" ann ");
    EXPECT_TRUE(pilot.sees("FRIENDS_LIST_CANNOT_ADD_YOURSELF"));
    pilot.tap("STD_OK");
    searchFor("");
    EXPECT_TRUE(pilot.sees("FRIENDS_LIST_MISSING_USERNAME"));
    pilot.tap("STD_OK");
    // Neither search reached the server: the player's own name, in spite of its spaces and small
    // letter, and the empty name are both turned down on the device.
    EXPECT_THAT(takeMethods(), IsEmpty());

    // Differs from the stored name only in its capital. The server finds the player, and the game
    // asks for a yes before it goes on.
    searchFor("bob");
    shot("find-opponent-did-you-mean");
    EXPECT_THAT(takeMethods(), ElementsAre("HeadsUpService/getOpponentByUsername"));
    pilot.tap("STD_YES");
    pilot.until(Screens::HEADS_UP_THEME_PICKER_SCREEN);
    // The second theme this time, so the pick is not tied to the head of the list.
    pickTheme(1);
    pilot.waitFor("the play screen", [] { return pilot::activeScreenID() == Screens::HEADS_UP_PLAY_SCREEN; });
    EXPECT_THAT(takeMethods(), Contains("HeadsUpService/createGameWithOpponentId"));
    EXPECT_EQ(HeadsUps::headsUps().at(0)->getOpponent(GameData::player)->name(), "Bob");
}

TEST_F(Setup, FacebookFriendsAreFoundOnceSignedInToTheNetwork)
{
    signUp();
    arrive();
    findOpponent();
    pilot.tap("FIND_OPPONENT_FB_FRIENDS");
    pilot.tap("Alice Martin");
    pilot.tap("Not now");
    pilot.until(Screens::FIND_FB_FRIENDS_SCREEN);
    EXPECT_TRUE(Social::hasFacebookSession());
}

TEST_F(Setup, TheUsernameSharedByMailIsTextAndNotMarkup)
{
    signUp();
    arrive();
    // Changed only in the player object on the device and after the arrival, so the account on the
    // server keeps its own name.
    GameData::player->uniqueUsername = "Ann<b>&"; // as a display name might be
    findOpponent();
    pilot.tap("FIND_OPPONENT_SHARE_MY_USERNAME");
    pilot.wait(0.5);
    shot("find-opponent-share");
    pilot.tap(ButtonsTheme::SOCIAL_EMAIL);
    pilot.tap("Save to outbox");
    pilot.wait(1);
    const QDir outbox(kits::SocialKit::outboxFolder());
    const QStringList mails = outbox.entryList({"*-mail.txt"});
    // Exactly one mail is expected, which also makes sure that the file read below is the one just
    // saved.
    ASSERT_EQ(mails.size(), 1);
    QFile mail(outbox.filePath(mails.at(0)));
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(mail.readAll());
    // All three special characters must come out as entities, with the letters around them
    // unchanged.
    EXPECT_TRUE(text.contains("Ann&lt;b&gt;&amp;")) << text.toStdString();
}

TEST_F(Setup, TheOpenUsernamePanelLeavesEveryButtonWithinReach)
{
    signUp();
    arrive();
    findOpponent();
    pilot.tap("FIND_OPPONENT_WITH_USERNAME");
    pilot.wait(1);
    // The column keeps its gaps and scrolls where the open panel pushes the last buttons below the edge.
    const QSizeF size = display::stage().size();
    // One long drag upwards is enough to bring the foot of the column into view.
    pilot.drag({size.width() / 2, size.height() * 0.8}, {size.width() / 2, size.height() * 0.2});
    pilot.wait(1);
    const QRectF screen(QPointF(), size);
    const auto share = pilot.find("FIND_OPPONENT_SHARE_MY_USERNAME");
    ASSERT_TRUE(share);
    EXPECT_TRUE(screen.contains(share->box)) << "the share button is off the screen";
    // The box is the part that can be seen, the global bounds are the whole control. They are
    // equal only when nothing clips the button, which lying inside the stage alone would not
    // prove.
    EXPECT_EQ(share->box, share->control->globalBounds()) << "the share button is cut";
}

TEST_F(Setup, AGameUnderWayIsFoundOnTheDeviceAndNotStartedTwice)
{
    const Caller ann = signUp("Ann");
    const Caller bob = local.newPlayer("Bob");
    // The opponent creates the game and plays his turn before the player's launch, so the game is
    // among those she receives on arrival.
    const auto game = bob.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann.id, "music"});
    bob.play(game, 20);
    arrive();
    findOpponent();
    pilot.tap("FIND_OPPONENT_WITH_USERNAME");
    // Neither the capitals nor the trailing space may keep the name from matching the cached game.
    typeUsername("BOB ");
    pilot.key(display::Key::Enter);
    pilot.until(Screens::HEADS_UP_PLAY_SCREEN);
    // No lookup went out, so the opponent was recognised from the games already on the device.
    EXPECT_THAT(takeMethods(), Not(Contains("HeadsUpService/getOpponentByUsername")));
}

TEST_F(Setup, AfterTheTicketsWindowTheGameIsCreatedOnceWithoutTheLoadingDialogAgain)
{
    signUp();
    arrive();
    findOpponent();
    pilot.tap("FIND_OPPONENT_RANDOM");
    pilot.until(Screens::HEADS_UP_THEME_PICKER_SCREEN);
    pilot.wait(1);
    shot("theme-picker-tickets");
    // Spent only once the picker is open, so it is the tap on a theme that meets the empty ticket
    // count.
    GameData::consumeTickets(GameData::getAvailableTickets());
    // Kept as a point, so the same place can be tapped again later without looking the row up. If
    // the name is not in view, value() throws.
    const QPointF row = pilot.find(ThemePicker::currentThemes().at(0)->name).value().box.center();
    pilot.tap(row);
    pilot.wait(1);
    ASSERT_TRUE(pilot.sees("TICKETS_WINDOW_TITLE_SOLDOUT")) << "The tickets window";
    // The tickets come while the window is still open, so the taps that follow its closing can be
    // paid for.
    GameData::addTickets(3);
    // Holding the call keeps the creation pending, so the second tap falls into the very time in
    // which a second game could be started.
    pilot.holdCallsTo("HeadsUpService/createQuickGame");
    pilot.tap(ButtonsTheme::CLOSE_ORANGE);
    pilot.tap(row);
    pilot.tap(row);
    pilot.wait(1);
    EXPECT_FALSE(LoadingDialog::isShown()) << "the loading dialog opened again";
    EXPECT_EQ(takeMethods().count("HeadsUpService/createQuickGame"), 1);
    // Only now can the server answer, and the play screen depends on that answer.
    pilot.releaseHeldCalls();
    pilot.waitFor("the play screen", [] { return pilot::activeScreenID() == Screens::HEADS_UP_PLAY_SCREEN; });
}

TEST_F(Setup, AThemeWhoseCategoryIsNotStoredKeepsItsReferenceAndShowsNoCategory)
{
    local.configure("THEME_PICKER_BUYABLE_THEMES_AMOUNT", "9");
    signUp();
    arrive();
    // The category is no more than an id marked as a key, and no stored category has that id. The
    // theme itself is complete and can be bought for 40 coins.
    const auto stray = make<Theme>(make<Category>(), "Curiosities", 40, true, "Music");
    stray->id = "curiosities";
    stray->updatedAt = runtime::Clock::now();
    stray->category->id = "nowhere";
    stray->category->isKey = true;
    // Stored before the picker opens, so that the theme can be drawn into its list.
    Themes::update({stray});
    openChallengeThemePicker();
    shot("theme-picker-stray-category");
    const auto row = pilot.find("Curiosities");
    ASSERT_TRUE(row);
    QStringList inRow;
    for (const pilot::Seen& seen : pilot::visibleControls()) {
        // Texts belong to the row when their centres are less than 40 dp above or below the name's
        // centre.
        if (!seen.text().isEmpty() && std::abs(seen.box.center().y() - row->box.center().y()) < 40_dp)
            inRow << seen.text();
    }
    // Name and price are all that the row says: a category that cannot be resolved adds no text.
    EXPECT_THAT(inRow, testing::UnorderedElementsAre("Curiosities", "40"));
    // Showing the theme must not have replaced the reference with an empty category, or the
    // category could no longer be found once it is stored.
    EXPECT_EQ(Themes::getThemeById("curiosities")->category->id, "nowhere");
    EXPECT_TRUE(Themes::getThemeById("curiosities")->category->isKey);
}

TEST_F(Setup, ALongListOfThemesScrollsBetweenTheCoinsAndTheShakeButtonAndEveryThemeCanBePicked)
{
    local.configure("THEME_PICKER_BUYABLE_THEMES_AMOUNT", "9");
    signUp();
    arrive();
    openChallengeThemePicker();
    const QRectF stage({}, display::stage().size());
    const auto shake = pilot.find("THEME_PICKER_CHANGE_THEMES_BTN");
    // The button must lie wholly on the stage and be open to touches before the list is scrolled,
    // since its upper edge is the limit for the rows below.
    ASSERT_TRUE(shake && stage.contains(shake->box) && shake->canBeTouched());
    // The coins are found by their number as text, and the lower edge of that text is the upper
    // limit for the rows.
    const auto coins = pilot.find(QString::number(GameData::player->coins));
    ASSERT_TRUE(coins);

    // A row is whole on screen, and clear of the coins and the button, once the list has been scrolled to it.
    const RefList<Theme> themes = ThemePicker::currentThemes();
    // The test needs a list longer than the screen, so a short one stops it here.
    ASSERT_GT(themes.size(), 8U);
    // Gives the row only when both the name and the descriptor around it are uncut, that is, when
    // their visible box equals their full bounds. A name that is missing, clipped or covered gives
    // nothing, and so does a row that is cut at an edge.
    const auto wholeRow = [&](const Ref<Theme>& theme) -> std::optional<pilot::Seen> {
        const auto name = pilot.find(theme->name);
        if (!name || name->box != name->control->globalBounds() || !name->canBeTouched())
            return {};
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            if (dynamic_cast<ThemeDescriptor*>(seen.control.get()) && seen.box.contains(name->box))
                return seen.box == seen.control->globalBounds() ? std::optional(seen) : std::nullopt;
        }
        return {};
    };
    for (const Ref<Theme>& theme : themes) {
        for (int drags = 0; drags < 10 && !wholeRow(theme); ++drags) {
            // Moves the list on by 150 dp at a time, up to ten times for each theme. The themes
            // are taken in list order, so it never has to scroll back.
            pilot.drag(stage.center(), stage.center() - QPointF(0, 150_dp));
            pilot.wait(1);
        }
        const auto row = wholeRow(theme);
        ASSERT_TRUE(row) << theme->name.toStdString();
        // Heights grow downwards: the row's top must not be above the foot of the coins, nor its
        // bottom below the top of the button.
        EXPECT_GE(row->box.top(), coins->box.bottom()) << theme->name.toStdString();
        EXPECT_LE(row->box.bottom(), shake->box.top()) << theme->name.toStdString();
    }
    shot("theme-picker-long-list-end");

    // The last places are playable themes that fill the list up.
    ASSERT_FALSE(ThemePicker::canBuyTheme(themes.back()));
    pilot.tap(themes.back()->name);
    pilot.until(Screens::CHALLENGE_STAKE_SELECT_SCREEN);
}

TEST_F(Setup, TheSeriesGoesOnWithTheSameOpponentAfterTheResults)
{
    launchSignedIn();
    const Caller bob = local.newPlayer("Bob");
    // The opponent has had his turn, so the player's turn completes the game and leads on to its
    // results.
    startHeadsUpAsSecond(pilot, bob, 40);
    playTurn(pilot);
    // Past the summary, the achievements and the results.
    for (int i = 0; i < 12 && pilot::activeScreenID() != Screens::HEADS_UP_THEME_PICKER_SCREEN; ++i) {
        pilot.wait(4);
        // Taps whichever way onward is on show, as the screens after a turn vary. At most twelve
        // rounds of four seconds are spent, 48 seconds in all.
        for (const char* onward : {ButtonsTheme::FORWARD, "STD_OK"}) {
            if (pilot.sees(onward))
                pilot.tap(onward);
        }
    }
    // The loop also ends when its rounds run out, so this is what makes sure that the picker was
    // reached.
    pilot.until(Screens::HEADS_UP_THEME_PICKER_SCREEN);
    pilot.wait(1);
    shot("theme-picker-next-game");
    // Drops the calls of the finished game, so that the check below can only see the creation of
    // the next one.
    std::ignore = takeMethods();
    pickTheme();
    pilot.waitFor("the play screen", [] { return pilot::activeScreenID() == Screens::HEADS_UP_PLAY_SCREEN; });
    EXPECT_THAT(takeMethods(), Contains("HeadsUpService/createGameWithOpponentId"));
    // A link to the previous game is what ties the new one to the series.
    EXPECT_TRUE(HeadsUps::getWithOpponent(HeadsUps::Criterion::Id, bob.id)->prevGame) << "The same series";
}

TEST_F(Setup, AGameWithoutQuestionsIsAFailedFetchThatLeadsHome)
{
    const Caller ann = signUp();
    const Caller bob = local.newPlayer("Bob");
    bob.play(bob.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann.id, "music"}), 20);
    arrive();
    const Ref<HeadsUpGame> stored = HeadsUps::headsUps().at(0);
    // The copy on the device loses its questions and is cached again, so playing it needs a fetch
    // from the server.
    stored->questions.clear();
    HeadsUps::cache(stored);
    App::picQuality = -1; // the server then sends no questions at all
    pilot.tap(ButtonsTheme::HOME_PLAY);
    pilot.until("STD_OUPS");
    shot("play-without-questions");
    pilot.tap("STD_OK");
    pilot.until(Screens::HOME_SCREEN);
}

TEST_F(Setup, ShakingRedrawsTheListAndABoughtThemeStartsTheGame)
{
    local.configure("USER_STARTING_COINS", "400");
    signUp();
    arrive();
    findOpponent();
    pilot.tap("FIND_OPPONENT_RANDOM");
    pilot.until(Screens::HEADS_UP_THEME_PICKER_SCREEN);
    pilot.wait(1);

    pilot.tap("THEME_PICKER_CHANGE_THEMES_BTN");
    pilot.wait(1);
    // A shake costs 5 coins: 400 becomes 395, and 390 after the next one that goes through.
    EXPECT_EQ(GameData::player->coins, 395);
    pilot.tap("THEME_PICKER_CHANGE_THEMES_BTN");
    pilot.wait(0.5);
    EXPECT_TRUE(pilot.sees("THEME_PICKER_CHANGE_THEMES_ALERT_TITLE")) << "The second shake asks first";
    pilot.wait(0.5); // the alert slides in
    shot("theme-picker-shake-alert");
    // Declining leaves both the coins and the need for a later answer as they were; the third
    // shake then goes through without a question.
    pilot.tap("STD_NO");
    pilot.wait(0.5);
    EXPECT_EQ(GameData::player->coins, 395);
    pilot.tap("THEME_PICKER_CHANGE_THEMES_BTN");
    pilot.wait(1);
    EXPECT_EQ(GameData::player->coins, 390) << "The warning comes once";
    shot("theme-picker-shaken");

    // Looked up after the last shake, because each shake draws a new list.
    const Ref<Theme> bought = firstBuyable();
    ASSERT_TRUE(bought);
    const int price = bought->price;
    // Several rows may carry this button. The tap is taken to hit the first one, which belongs to
    // the first theme that can be bought, and the theme id checked at the end confirms it.
    pilot.tap(ButtonsTheme::GREEN_SMALL_COINS);
    pilot.until("THEME_PICKER_SPEND_COINS_ALERT_TITLE");
    pilot.wait(0.5);
    shot("theme-picker-buy-alert");
    EXPECT_EQ(GameData::player->coins, 390) << "Nothing is spent before the yes";
    pilot.tap("STD_YES");
    pilot.waitFor("the play screen", [] { return pilot::activeScreenID() == Screens::HEADS_UP_PLAY_SCREEN; });
    // The purchase and the game's creation must both be there, whatever other calls were made
    // around them.
    EXPECT_THAT(takeMethods(), testing::IsSupersetOf({"ShopService/buyTheme", "HeadsUpService/createQuickGame"}));
    EXPECT_EQ(GameData::player->coins, 390 - price);
    EXPECT_EQ(HeadsUps::headsUps().at(0)->theme->id, bought->id);
}

TEST_F(Setup, AChallengeIsCreatedWithTheStakeChosenAndPlayedAtOnce)
{
    signUp();
    arrive();
    openChallengeThemePicker();
    shot("theme-picker-challenge");
    const QPointF row = pilot.find(ThemePicker::currentThemes().at(0)->name).value().box.center();
    pilot.tap(row);
    pilot.tap(row); // while the first tap waits
    pilot.until(Screens::CHALLENGE_STAKE_SELECT_SCREEN);
    pilot.wait(1);
    shot("stake-select");
    // Both taps together may add the stake screen to the chain only once; a second copy would show
    // up again on the way back.
    EXPECT_EQ(ScreenManager::current()->getPrintableScreenChain().count("ChallengeStakeSelectScreen"), 1);

    EXPECT_EQ(stakeSelector().stake(), 20);
    pilot.tap("STD_OK");
    pilot.waitFor("the play screen", [] { return pilot::activeScreenID() == Screens::CHALLENGE_PLAY_SCREEN; });
    EXPECT_THAT(takeMethods(), Contains("ChallengeService/createChallenge"));
    // The stake is paid on creation: 100 coins less 20 leave 80.
    EXPECT_EQ(GameData::player->coins, 80);
    EXPECT_EQ(Challenges::playerChallenges().at(0)->stake, 20);
    playTurn(pilot);
}

TEST_F(Setup, AStakeBeyondThePlayersCoinsIsRefusedOnTheDevice)
{
    local.configure("USER_STARTING_COINS", "50");
    signUp();
    arrive();
    openStakeScreen();
    // Held long enough for the stake to run up to its maximum of 100, twice the 50 coins the
    // player has.
    holdOnTrack(true, 1);
    EXPECT_EQ(stakeSelector().stake(), 100);
    pilot.tap("STD_OK");
    pilot.wait(1);
    shot("stake-not-enough-coins");
    EXPECT_EQ(pilot::activeScreenID(), Screens::CHALLENGE_STAKE_SELECT_SCREEN);
    // The refusal happened before any call to create the challenge.
    EXPECT_THAT(takeMethods(), Not(Contains("ChallengeService/createChallenge")));
    // The window has to go first, as it lies over the slider that is used next.
    pilot.tap(ButtonsTheme::CLOSE_BLUE);
    pilot.wait(1);

    holdOnTrack(false, 1);
    EXPECT_EQ(stakeSelector().stake(), 10);
    pilot.tap("STD_OK");
    pilot.waitFor("the play screen", [] { return pilot::activeScreenID() == Screens::CHALLENGE_PLAY_SCREEN; });
    // The lowest stake of 10 is within reach, and 50 less 10 leaves 40.
    EXPECT_EQ(GameData::player->coins, 40);
}

} // namespace

} // namespace brivio
