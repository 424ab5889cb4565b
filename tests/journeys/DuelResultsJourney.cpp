/*
 * Plays heads-ups and challenges in the running game and checks what the summary and result
 * screens show, credit and report to the server. The pilot drives the signed-in player on screen,
 * while a Caller makes the other player's moves straight on the local backend. A journey notes the
 * balance, plays the turn, follows the flow with reach and compares the new balance. Whoever plays
 * last is credited by the play screen, whereas the player who opened the game is credited on
 * seeing the result, which then sends sawResults. The recorded backend calls are shared by a whole
 * journey, so they are emptied before a step whose calls are counted.
 */
#include "game/App.h"
#include "game/Design.h"
#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/controls/rcg/RCGBar.h"
#include "game/data/Challenges.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/localization/getLS.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/managers/ChallengeScreenManager.h"
#include "game/screens/managers/HeadsUpGameManager.h"
#include "game/screens/managers/HeadsUpScreenManager.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/service/ChallengeService.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/ControlThemes.h"
#include "game/theme/LabelsTheme.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Playing.h"
#include "platform/display/Stage.h"
#include "platform/kits/KitControls.h"
#include "platform/ui/Navigator.h"

namespace brivio {

namespace {

using std::chrono_literals::operator""min;
using std::chrono_literals::operator""s;

// Coins that a finished heads-up adds to the balance: from 100 coins a win leads to 120, a loss to
// 105 and a draw to 102. The first journey also picks its rating check by comparing with these
// values, so they have to stay distinct.
constexpr int WINNER = 20;
constexpr int LOSER = 5;
constexpr int DRAW = 2;

/// A heads-up or a challenge from its turn through the summary and the result.
class DuelResults : public Journey {
protected:
    // Reads the player held by the game itself. Journeys that also care about the account compare
    // it with the coins of the player's Caller.
    static int coins() { return GameData::requirePlayer().coins; }
    static int rating() { return GameData::requirePlayer().eloRating; }

    // Launches for a player who has signed up already, which lets a journey prepare the backend in
    // between. The calls made while starting are dropped, so a later look at takeMethods tells of
    // the journey's own steps.
    void arrive()
    {
        launch();
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(2);
        std::ignore = takeMethods();
    }

    /// The screens of the flow up to that one, pending achievements left out.
    QStringList reach(const QString& screen)
    {
        // The condition is polled, so a screen is noted when it differs from the last one noted:
        // A, A, B, B, A becomes A, B, A.
        QStringList seen;
        pilot.waitFor(screen, [&] {
            const QString shown = pilot::activeScreenID();
            // An achievement may come up between two screens of the flow and would hold it there,
            // so it is moved forward at once. Its ID is matched by its beginning.
            if (shown.startsWith("Screen.AchievementCompletedScreen"))
                ScreenManager::moveFrom(*App::instance().activeScreen(), ScreenManager::Step::Forward);
            else if (seen.isEmpty() || seen.back() != shown)
                seen << shown;
            // Being on the screen is not enough: the transition must be over too, so that a tap
            // right after reach meets a screen at rest.
            return shown == screen && !App::instance().isInTransition();
        });
        return seen;
    }

    /// Looks at the start, the middle and the end of a summary, and leaves it.
    void watchSummary(const QString& name, const QString& leaveBy)
    {
        // The waits add up to 18.5 seconds, by which time the summary must have played out and
        // show the control named by leaveBy.
        pilot.wait(0.5);
        shot(name + "-start");
        pilot.wait(3);
        shot(name + "-middle");
        pilot.wait(15);
        shot(name + "-end");
        pilot.tap(leaveBy);
    }

    /// The same for a result, which can be left only once it has played out.
    void watchResult(const QString& name)
    {
        // The button has to be missing at first and present after 4.75 seconds (0.45 + 0.3 + 4),
        // or the last tap finds nothing. A caller must therefore come here as soon as the result
        // is reached.
        EXPECT_FALSE(pilot.sees("STD_OK"));
        pilot.wait(0.45);
        shot(name + "-start");
        pilot.wait(0.3);
        shot(name + "-middle");
        pilot.wait(4);
        shot(name + "-end");
        pilot.tap("STD_OK");
    }

    /// The other player's answer to the signed-in player's first turn, and the signed-in player opening it from home.
    void answerAndOpen(const Caller& opponent, const Ref<HeadsUpGame>& game, std::optional<int> seconds)
    {
        // The opponent plays on their own copy of the game, fetched from the backend and matched
        // by ID, because the copy passed in belongs to the signed-in player's side.
        const auto theirs = opponent.list<HeadsUpGame>("HeadsUpService/getUpdates", {amf::Value()});
        const auto updated = findFirst(theirs, [&](const auto& each) { return each->id == game->id; });
        if (seconds) {
            opponent.play(updated, *seconds);
        } else {
            // Without seconds the turn is saved by hand: the second turn of the game, begun a
            // minute ago, ended now and holding no answers. That is how an opponent who let the
            // time run out is made.
            opponent.succeed("GameService/saveTurn",
                             {updated->turns.at(1)->id, amf::Array{runtime::Clock::now() - 1min}, amf::Array(),
                              amf::Array(), amf::Array(), runtime::Clock::now(), amf::Array()});
        }
        HeadsUps::update({}, {}, true);
        // The update brings the answer in later, hence the wait. Both this condition and the
        // switch below take the front heads-up, so the game in question must come first in the
        // list.
        pilot.waitFor("the answer", [&] { return HeadsUps::headsUps().front()->isFinished(); });
        ScreenManager::switchTo<HeadsUpScreenManager>(HeadsUps::headsUps().front());
    }
};

// The three rounds share one launch, and coins and rating carry over from one to the next. Both
// are therefore read anew in each round, before the turn is played.
TEST_F(DuelResults, TheSecondPlayerWinsLosesOrDrawsAndGoesOnToTheNextGame)
{
    struct Case {
        const char* name;
        std::optional<int> opponentSeconds;
        TurnPlan plan;
        PlayPopUp::Kind popUp;
        int earned;
    };
    // The rival has played first. A turn of 40 seconds is slow enough to be beaten and one of 8
    // seconds quick enough to win. In the last row neither side finishes, as the rival has no time
    // at all and the plan thinks for 60 seconds.
    const Case cases[] = {
        {"won", 40, {}, PlayPopUp::WON, WINNER},
        {"lost", 8, {}, PlayPopUp::LOST, LOSER},
        {"drawn", std::nullopt, {.thinkingSeconds = 60}, PlayPopUp::JUST_IN_TIME, DRAW},
    };
    launchSignedIn();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Caller opponent = local.newPlayer(QString("Rival-") + test.name);
        startHeadsUpAsSecond(pilot, opponent, test.opponentSeconds);
        const int before = coins();
        const int ratingBefore = rating();
        const auto popUp = playTurn(pilot, watched(QString("hu-second-%1-play").arg(test.name), test.plan));
        // The draw row skips this check, and shows itself by the two coins below instead.
        if (test.popUp != PlayPopUp::JUST_IN_TIME) {
            EXPECT_EQ(popUp, test.popUp);
        }
        EXPECT_EQ(reach(Screens::HEADS_UP_TURN_SUMMARY_SCREEN).last(), Screens::HEADS_UP_TURN_SUMMARY_SCREEN);
        // The credit is already there on the summary, before any result has been shown, since the
        // second player's turn decides the game.
        EXPECT_EQ(coins(), before + test.earned);
        watchSummary(QString("hu-second-%1-summary").arg(test.name), ButtonsTheme::FORWARD);
        reach(Screens::HEADS_UP_RESULTS_SCREEN);
        watchResult(QString("hu-second-%1").arg(test.name));
        reach(Screens::HEADS_UP_THEME_PICKER_SCREEN);

        // The play screen has settled the game: the results credit nothing more and tell the server nothing.
        EXPECT_EQ(coins(), before + test.earned);
        EXPECT_FALSE(takeMethods().contains("GameService/sawResults"));
        // A draw asks nothing of the rating: under Elo it can move either way or stay, depending
        // on how the two players stood before.
        if (test.earned == WINNER) {
            EXPECT_GT(rating(), ratingBefore);
        } else if (test.earned == LOSER) {
            EXPECT_LT(rating(), ratingBefore);
        }
        // The next round starts its heads-up from home, so this one must be left completely first.
        ScreenManager::switchTo<HomeScreenManager>();
        reach(Screens::HOME_SCREEN);
    }
}

TEST_F(DuelResults, TheWayOnCanWaitForTheMatchScore)
{
    // Set before the launch, so that the game starts with it. The chat prompt stands for the way
    // on: it is still hidden 2 seconds into the summary and has appeared by 17 seconds.
    local.configure("WAIT_ANIMATION_TO_DISPLAY_ACTION", "\"true\"");
    launchSignedIn();
    startHeadsUpAsSecond(pilot, local.newPlayer("Bob"), 40);
    playTurn(pilot);
    reach(Screens::HEADS_UP_TURN_SUMMARY_SCREEN);
    pilot.wait(2);
    EXPECT_FALSE(pilot.sees("CHAT_MESSAGE_SENDER_PROMPT"));
    pilot.wait(15);
    EXPECT_TRUE(pilot.sees("CHAT_MESSAGE_SENDER_PROMPT"));
    pilot.tap(ButtonsTheme::FORWARD);
    reach(Screens::HEADS_UP_RESULTS_SCREEN);
}

TEST_F(DuelResults, AWinSharedFromTheSummaryEarnsTheShareReward)
{
    launchSignedIn();
    startHeadsUpAsSecond(pilot, local.newPlayer("Bob"), 40);
    playTurn(pilot);
    reach(Screens::HEADS_UP_TURN_SUMMARY_SCREEN);
    pilot.until(LabelsTheme::SHARE_RESULTS_CALLOUT_MESSAGE);
    // Emptied once the call to share is on screen, so that the reward call found at the end comes
    // from the sharing.
    std::ignore = takeMethods();
    const int before = coins();
    pilot.tap(ButtonsTheme::SHARE_RESULT);
    pilot.tap(ButtonsTheme::SOCIAL_TWITTER);
    // This button belongs to the platform's share sheet and has no string key of the game, so it
    // is named by its English and French labels.
    pilot.tap(kits::Phrase{"Save to outbox", "Mettre dans la boîte d’envoi"});
    pilot.until("SHARE_RESULT_REWARD_TITLE");
    pilot.wait(0.5); // the alert slides in
    shot("hu-share-reward");
    // The amount is read from the configuration, so the journey still holds when the reward is
    // changed there.
    EXPECT_EQ(coins(), before + Config::getInt("SHARE_POPUP_COINS_REWARD"));
    EXPECT_TRUE(takeMethods().contains("AppService/giveRewardForSharingApp"));
}

TEST_F(DuelResults, TheFirstPlayerSeesTheResultWhenTheGameIsOpenedFromHome)
{
    const Caller ann = launchSignedIn();
    const Caller bob = local.newPlayer("Bob");
    const auto game = startHeadsUpAsFirst(pilot, bob);
    // Read after the game is set up but before the turn is played, because the fee is taken in
    // between. With 5 tickets and a fee of 1, the summary must find 4.
    const int tickets = GameData::requirePlayer().tickets;
    playTurn(pilot);
    reach(Screens::HEADS_UP_TURN_SUMMARY_SCREEN);
    EXPECT_EQ(GameData::requirePlayer().tickets, tickets - game->getFee());
    pilot.wait(0.5);
    // The race bar spans the content less its margins, whatever is drawn around it.
    const QRectF bar = onScreen<RCGBar>()->globalBounds();
    EXPECT_NEAR(bar.left(), 15_dp, 1);
    EXPECT_NEAR(bar.width(), display::stage().width() - 30_dp, 1);
    watchSummary("hu-first-summary", ButtonsTheme::FORWARD);
    reach(Screens::HOME_SCREEN);

    const int before = coins();
    std::ignore = takeMethods();
    answerAndOpen(bob, game, 8);
    EXPECT_EQ(reach(Screens::HEADS_UP_TURN_SUMMARY_SCREEN).last(), Screens::HEADS_UP_TURN_SUMMARY_SCREEN);
    // The opponent's answer has decided the game, yet the summary leaves the balance alone. From
    // 100 coins it still reads 100 here and 105 once the result is reached.
    EXPECT_EQ(coins(), before);
    pilot.tap(ButtonsTheme::FORWARD);
    reach(Screens::HEADS_UP_RESULTS_SCREEN);
    EXPECT_EQ(coins(), before + LOSER);
    EXPECT_EQ(takeMethods().count("GameService/sawResults"), 1);
    pilot.wait(6);
    // The account on the backend must agree with the balance in the game, or the coins would
    // differ at the next launch.
    EXPECT_EQ(ann.player()->coins, before + LOSER);

    // Seen again, it counts the same coins up from the balance before them, and credits nothing.
    ScreenManager::switchTo<HeadsUpScreenManager>(HeadsUps::headsUps().front());
    reach(Screens::HEADS_UP_TURN_SUMMARY_SCREEN);
    pilot.tap(ButtonsTheme::FORWARD);
    reach(Screens::HEADS_UP_RESULTS_SCREEN);
    // Back does not leave a result: six seconds later the same screen is still there, and it takes
    // the button to go on to the theme picker.
    pilot.key(display::Key::Back);
    pilot.wait(6);
    EXPECT_EQ(pilot::activeScreenID(), Screens::HEADS_UP_RESULTS_SCREEN);
    EXPECT_EQ(coins(), before + LOSER);
    EXPECT_FALSE(takeMethods().contains("GameService/sawResults"));
    pilot.tap("STD_OK");
    reach(Screens::HEADS_UP_THEME_PICKER_SCREEN);
}

TEST_F(DuelResults, AFirstPlayerWhoTimedOutStillSeesTheSummaryThenHome)
{
    launchSignedIn();
    const Caller bob = local.newPlayer("Bob");
    const auto game = startHeadsUpAsFirst(pilot, bob);
    playTurn(pilot, {.thinkingSeconds = 60});
    reach(Screens::HEADS_UP_TURN_SUMMARY_SCREEN);
    pilot.wait(20);
    shot("hu-first-timeout-summary");
    // An open game says who plays next; a decided one below says nothing of the kind.
    EXPECT_TRUE(pilot.sees(getLS("TURN_SUMMARY_NEXT_OPPONENT", "Bob")));
    pilot.tap("CHAT_MESSAGE_SENDER_PROMPT");
    pilot.type("Your turn!");
    // The typed message gets no tap on a send button. Going forward has to send it, which the
    // recorded call confirms at home.
    pilot.tap(ButtonsTheme::FORWARD);
    reach(Screens::HOME_SCREEN);
    EXPECT_TRUE(takeMethods().contains("ChatService/sendMessage"));

    // Both timed out: a draw, which the first player is credited for on seeing it.
    const int before = coins();
    answerAndOpen(bob, game, std::nullopt);
    reach(Screens::HEADS_UP_TURN_SUMMARY_SCREEN);
    EXPECT_FALSE(pilot.sees(getLS("TURN_SUMMARY_NEXT_OPPONENT", "Bob")));
    watchSummary("hu-first-draw-summary", ButtonsTheme::FORWARD);
    reach(Screens::HEADS_UP_RESULTS_SCREEN);
    // Credited as soon as the result is reached, before its animation is watched.
    EXPECT_EQ(coins(), before + DRAW);
    watchResult("hu-first-draw");
    reach(Screens::HEADS_UP_THEME_PICKER_SCREEN);
}

TEST_F(DuelResults, NamesEnterTheAlertsAsTheyAreWritten)
{
    launchSignedIn();
    const Caller bob = local.newPlayer("Bob");
    const auto game = startHeadsUpAsSecond(pilot, bob, 40);
    const Ref<Player> opponent = game->getOpponent(GameData::player);
    // The tagged name is put on the game's own player object, while the backend still knows this
    // player as plain Bob. The alerts below take the name from that object.
    opponent->uniqueUsername = "<i>Bob</i>";
    playTurn(pilot);
    reach(Screens::HEADS_UP_TURN_SUMMARY_SCREEN);
    pilot.tap(ButtonsTheme::ADD_AS_FRIEND);
    EXPECT_TRUE(Friends::isFriend(opponent));
    pilot.until("FRIENDS_LIST_FRIEND_ADDED_TITLE");
    // The tags must be readable in the text. Were the name taken as markup, they would vanish from
    // it and this exact sentence would not be found.
    EXPECT_TRUE(pilot.sees("<i>Bob</i> is now your friend. Challenge them to a heads-up!"));
    pilot.wait(0.5); // the alert slides in
    shot("hu-friend-added");
    pilot.tap("STD_OK");
    pilot.wait(1);
    EXPECT_FALSE(pilot.sees(ButtonsTheme::ADD_AS_FRIEND));
    EXPECT_TRUE(takeMethods().contains("FriendService/addFriend"));

    // This opponent and the game exist in the client alone. The game is given up before it is
    // cached, so that it is already pending when the pop-up looks for such games.
    const auto cheeky = make<Player>();
    cheeky->id = "cheeky";
    cheeky->uniqueUsername = "<b>Cheeky</b>";
    const auto givenUp = make<HeadsUpGame>();
    givenUp->id = "given-up";
    givenUp->players = {GameData::player, cheeky};
    givenUp->giveUpFor(cheeky);
    HeadsUps::cache(givenUp);
    HeadsUpGameManager::showPendingGivenUpGames();
    pilot.until("HOME_HEADSUP_GIVENUP_POPUP_TITLE");
    EXPECT_TRUE(pilot.sees("<b>Cheeky</b> has given up your match. You must be too good!"));
    pilot.wait(0.5);
    shot("hu-given-up");
}

TEST_F(DuelResults, ThePilotAnswersRightOrWrong)
{
    const Caller ann = signUp();
    const Caller bob = local.newPlayer("Bob");
    const auto game = bob.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann.id, "music"});
    // Bob's turn comes first, so that the play button at home leads to Ann's turn in this game.
    bob.play(game, 50);
    // The steps are written as lines of text for the launch to run: one wrong answer, then five
    // right ones.
    QStringList commands{"until Screens.HomeScreen", "wait 2", QString("tap ") + ButtonsTheme::HOME_PLAY,
                         "answer wrong"};
    for (int i = 0; i < 5; ++i)
        commands << "answer right";
    earlierLaunch(commands << "until Screens.HeadsUpTurnSummaryScreen");

    const auto seen = bob.list<HeadsUpGame>("HeadsUpService/getUpdates", {amf::Value()});
    const auto played = findFirst(seen, [&](const auto& each) { return each->id == game->id; });
    ASSERT_TRUE(played && played->isFinished());
    const Ref<Turn> turn = played->turns.at(1);
    // Ann is the second player, so hers is the turn at index 1. One wrong and five right answers
    // must read W, C, C, C, C, C, and anything after the sixth is left out of the comparison.
    EXPECT_EQ(turn->answerTypes.mid(0, 6), (QStringList{"W", "C", "C", "C", "C", "C"}));
}

// Both players stake this much. From 100 coins each is at 80 once in; the winner is credited 40
// and ends at 120, while the loser stays at 80.
constexpr int STAKE = 20;

/// A challenge between Ann and Bob, from either side.
class ChallengeResults : public DuelResults {
protected:
    /// Ann opens one, as the stake selection does, and its flow starts.
    void create()
    {
        // The challenge is cached and its stake spent before the flow opens, so the balance is
        // already lower by the stake when the turn begins.
        ChallengeService::createChallenge(freeTheme(), STAKE,
                                          [](const Ref<ChallengeGame>& challenge) {
                                              Challenges::cache(challenge);
                                              GameData::spendCoins(challenge->stake);
                                              ScreenManager::switchTo<ChallengeScreenManager>(challenge);
                                          },
                                          {});
    }

    /// Ann takes the challenge that Bob has opened. House players may offer the same stake, so the row is found by
    /// Bob's name.
    void pickBobsChallenge()
    {
        pilot.tap(TabBarsTheme::HOME_MENU_CHALLENGES);
        pilot.until(QString::number(STAKE));
        pilot.wait(2);
        const auto name = pilot.find("Bob");
        // The stake found may stand in another row, so just its column is used, with the height
        // taken from Bob's name. A stake centred at x = 250 and a name at y = 300 give a tap at
        // (250, 300).
        const auto stake = pilot.find(QString::number(STAKE));
        pilot.tap(stake->box.center().x(), name->box.center().y());
        pilot.tap("STD_YES");
    }

    /// Bob takes Ann's challenge and plays it; then Ann opens it from home.
    void answerAndOpen(const Caller& bob, int seconds)
    {
        // This method hides the heads-up version of the base class, so the challenge journeys
        // reach this one. It works on the front challenge of the player's list, which create must
        // have filled before.
        const QString id = Challenges::playerChallenges().front()->id;
        bob.play(bob.get<ChallengeGame>("ChallengeService/pickUpChallenge", {id}), seconds);
        Challenges::updatePlayerChallenges({}, {}, true);
        // The list is read again on each poll, as an update may replace what it holds. An empty
        // list or an unfinished challenge gives null, which keeps the wait going.
        const auto finished = [&] {
            const auto own = Challenges::playerChallenges();
            return own.empty() ? nullptr : own.front()->isFinished() ? own.front() : nullptr;
        };
        pilot.waitFor("the answer", [&] { return finished() != nullptr; });
        ScreenManager::switchTo<ChallengeScreenManager>(finished());
    }
};

TEST_F(ChallengeResults, TheCreatorIsCreditedOnSeeingTheResult)
{
    const Caller ann = launchSignedIn();
    const Caller bob = local.newPlayer("Bob");
    const int start = coins();
    create();
    playTurn(pilot);
    reach(Screens::CHALLENGE_TURN_SUMMARY_SCREEN);
    // The start was read before the challenge was created, so the stake shows as missing here and
    // a won game ends at one stake above the start.
    EXPECT_EQ(coins(), start - STAKE);
    watchSummary("ch-creator-summary", ButtonsTheme::FORWARD);
    reach(Screens::HOME_SCREEN);

    std::ignore = takeMethods();
    answerAndOpen(bob, 40);
    reach(Screens::CHALLENGE_TURN_SUMMARY_SCREEN);
    EXPECT_FALSE(pilot.sees("CHAT_MESSAGE_SENDER_PROMPT"));
    watchSummary("ch-creator-won-summary", ButtonsTheme::FORWARD);
    reach(Screens::CHALLENGE_RESULTS_SCREEN);
    EXPECT_EQ(coins(), start + STAKE);
    watchResult("ch-creator-won");
    reach(Screens::HOME_SCREEN);
    EXPECT_EQ(takeMethods().count("GameService/sawResults"), 1);
    EXPECT_EQ(ann.player()->coins, start + STAKE);
}

TEST_F(ChallengeResults, ThePickerWasCreditedByThePlayScreen)
{
    const Caller ann = signUp();
    const Caller bob = local.newPlayer("Bob");
    // Bob creates and plays his challenge before the launch, so that it is there to be picked when
    // the list is opened. His 8 seconds are meant to beat the turn played by the pilot.
    bob.play(bob.get<ChallengeGame>("ChallengeService/createChallenge", {"music", STAKE}), 8);
    arrive();
    const int start = coins();
    pickBobsChallenge();
    EXPECT_EQ(playTurn(pilot, watched("ch-picker-play")), PlayPopUp::LOST);
    reach(Screens::CHALLENGE_TURN_SUMMARY_SCREEN);
    // Losing costs the stake and nothing else: the balance is the same on the summary, after the
    // result and on the backend.
    EXPECT_EQ(coins(), start - STAKE);
    watchSummary("ch-picker-lost-summary", ButtonsTheme::FORWARD);
    reach(Screens::CHALLENGE_RESULTS_SCREEN);
    watchResult("ch-picker-lost");
    reach(Screens::HOME_SCREEN);
    EXPECT_EQ(coins(), start - STAKE);
    EXPECT_FALSE(takeMethods().contains("GameService/sawResults"));
    EXPECT_EQ(ann.player()->coins, start - STAKE);
}

TEST_F(ChallengeResults, APickerWhoseLockRanOutSeesItExpired)
{
    const Caller ann = signUp();
    const Caller bob = local.newPlayer("Bob");
    bob.play(bob.get<ChallengeGame>("ChallengeService/createChallenge", {"music", STAKE}), 8);
    arrive();
    const int start = coins();
    pickBobsChallenge();
    // The next step reaches into the running challenge flow, so the play screen has to be up. It
    // then shortens the lock on the client's copy, counted from the server's date.
    pilot.waitFor("the play screen", [] { return pilot::activeScreenID() == Screens::CHALLENGE_PLAY_SCREEN; });
    // The lock runs out while the player is still playing.
    ScreenManager::flow<ChallengeScreenManager>().challenge()->lockExpiresAt = ServerDate::get() + 5s;
    playTurn(pilot);
    reach(Screens::CHALLENGE_TURN_SUMMARY_SCREEN);
    pilot.wait(20);
    shot("ch-expired-summary");
    pilot.tap(ButtonsTheme::FORWARD);
    // The expired result takes the place of the usual one, so reaching it shows that the flow
    // noticed the lock running out.
    reach(Screens::CHALLENGE_EXPIRED_RESULTS_SCREEN);
    watchResult("ch-expired");
    reach(Screens::HOME_SCREEN);
    // The play screen ended the game and marked it seen, so the expired result settles nothing more.
    EXPECT_EQ(coins(), start - STAKE);
    EXPECT_FALSE(takeMethods().contains("GameService/sawResults"));
}

TEST_F(ChallengeResults, ACreatorWhoFellShortPublishesNothing)
{
    launchSignedIn();
    create();
    // Thinking for 60 seconds lets the time run out, and a challenge whose creator has not
    // finished is not offered to others.
    playTurn(pilot, {.thinkingSeconds = 60});
    reach(Screens::CHALLENGE_TURN_SUMMARY_SCREEN);
    pilot.wait(20);
    shot("ch-not-published-summary");
    pilot.tap("STD_OK");
    reach(Screens::CHALLENGE_NOT_PUBLISHED_RESULTS_SCREEN);
    // The summary before it was left by STD_OK too, while watchResult begins by expecting no such
    // button. This works because reach waits for the transition to end, when the summary's button
    // is gone.
    watchResult("ch-not-published");
    reach(Screens::HOME_SCREEN);
}

} // namespace

} // namespace brivio
