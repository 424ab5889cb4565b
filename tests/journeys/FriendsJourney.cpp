/*
 * Checks friends, chat, profiles and rankings from the signed-in player's side, while other
 * players act through Callers on the local backend. What the others have done is mostly prepared
 * before arrive, so the game finds it when it starts; the pilot then opens screens from the home
 * flow and works them by touch. Calls can be held back and released later, which shows a screen
 * while it waits, or lets an answer come after the player has left. Results are read on screen, in
 * the client's Friends and Chat data, and again from the backend through a Caller.
 */
#include "game/Design.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/data/Chat.h"
#include "game/data/Friends.h"
#include "game/data/GlobalRankings.h"
#include "game/localization/getLS.h"
#include "game/model/ChallengeGame.h"
#include "game/model/ChatMessage.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/PlayerProfileResult.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/social/Social.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "platform/display/Stage.h"
#include "platform/kits/KitControls.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TextInput.h"
#include "server/Context.h"

namespace brivio {

namespace {

using testing::ElementsAreArray;

// The journeys here begin with signUp, prepare the backend and then call arrive. After that, open
// expects the home flow to be running.
class SocialLife : public Journey {
protected:
    SocialLife()
    {
        // Keeps house players out of the way: 900000 seconds are 250 hours, longer than a journey
        // lasts even when it moves the clock by 25 hours. With no open house challenges either,
        // those on show come from the players made here.
        local.configure("HOUSE_CHALLENGE_DELAY_SECONDS", "[900000, 900000]");
        local.configure("HOUSE_OPEN_CHALLENGES", "0");
    }

    void arrive() { arriveHome(); }

    void open(const std::function<void(HomeScreenManager&)>& action)
    {
        // The action gets the manager of the home flow and calls the same entry a button would.
        // The wait then lets the new screen slide in before anything is looked up on it.
        inHomeFlow(action);
        pilot.wait(1.5);
    }

    void scrollDown()
    {
        const QSizeF size = display::stage().size();
        // The finger moves up, so the content moves up with it: on a stage 800 high it goes from
        // 640 to 160. The wait lets the list come to rest before a position on it is read.
        pilot.drag({size.width() / 2, size.height() * 0.8}, {size.width() / 2, size.height() * 0.2});
        pilot.wait(1.5);
    }

    void back()
    {
        pilot.key(display::Key::Back);
        pilot.wait(1.5);
    }

    /// As the other player's device sends them, oldest first.
    static QStringList contents(const RefList<ChatMessage>& messages)
    {
        QStringList texts;
        for (const auto& message : messages)
            texts << message->content;
        return texts;
    }
};

TEST_F(SocialLife, AProfileLeftWhileItAddsAFriendLeavesNoLoadingDialogBehind)
{
    signUp();
    const Caller bob = local.newPlayer("Bob");
    arrive();
    open([&](HomeScreenManager& home) { home.onProfile(bob.player()); });
    scrollDown();
    // Held before the tap, so that the request is still without an answer when the player goes
    // back.
    pilot.holdCallsTo("FriendService/addFriend");
    pilot.tap("PROFILE_ADD_AS_FRIEND");
    pilot.key(display::Key::Back);
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(1); // the profile has slid away, and is gone
    // The answer arrives when the profile no longer exists. It must still make the friend, but
    // must not leave a dialog that no screen would close.
    pilot.releaseHeldCalls();
    pilot.wait(2);
    EXPECT_FALSE(LoadingDialog::isShown());
    EXPECT_TRUE(Friends::isFriend(bob.player()));
}

TEST_F(SocialLife, AnOpponentSearchLeftWhileItWaitsLeavesNoLoadingDialogBehind)
{
    signUp();
    const Caller bob = local.newPlayer("Bob");
    arrive();
    open([](HomeScreenManager& home) { home.onFindOpponent(); });
    pilot.tap("FIND_OPPONENT_WITH_USERNAME");
    pilot.wait(0.5);
    pilot.tap("FIND_OPPONENT_WITH_USERNAME_LBL");
    pilot.type("Bob");
    // The search is made to wait in the same way as the friend request above, this time with the
    // dialog opened from the opponent screen.
    pilot.holdCallsTo("HeadsUpService/getOpponentByUsername");
    pilot.tap("FIND_OPPONENT_WITH_USERNAME_BTN");
    pilot.key(display::Key::Back);
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(1);
    pilot.releaseHeldCalls();
    pilot.wait(2);
    EXPECT_FALSE(LoadingDialog::isShown());
}

TEST_F(SocialLife, TwoPlayersBefriendEachOtherAndChat)
{
    const Caller ann = signUp();
    const Caller bob = local.newPlayer("Bob");
    // This makes Ann a friend of Bob on his side. Ann's own list stays empty, and she has to add
    // him herself below.
    bob.call("FriendService/addFriendWithUsername", {"Ann"});
    const QStringList sent = {"Salut Ann !", "Ça va ? :-)", "<b>pas gras</b>", "Une partie ?", "Allez, à toi !"};
    for (const QString& text : sent) {
        bob.call("ChatService/sendMessage", {ann.id, text, nullptr});
        // The clock moves between messages, so each gets a time of its own and their order is
        // certain.
        sandbox.advance(std::chrono::seconds(2));
    }
    arrive();
    // Stops the journey when there is no notification, since the next line reads through it.
    ASSERT_TRUE(Chat::getNotifFrom(bob.player()));
    EXPECT_EQ(Chat::getNotifFrom(bob.player())->count, 5);

    open([](HomeScreenManager& home) { home.onFriendListModify(); });
    shot("friends-empty");
    pilot.tap("FRIENDS_LIST_ADD_FRIEND");
    pilot.wait(0.5);
    pilot.tap("FRIENDS_LIST_FIND_WITH_USERNAME");
    pilot.type("Bob");
    shot("friends-add");
    pilot.tap(ButtonsTheme::GREEN);
    pilot.until("FRIENDS_LIST_FRIEND_ADDED_TITLE");
    pilot.wait(0.5);
    shot("friends-added");
    pilot.tap("STD_OK");
    pilot.wait(1);
    EXPECT_TRUE(pilot.sees("Bob"));
    EXPECT_TRUE(Friends::isFriend(bob.player()));
    EXPECT_EQ(Friends::getCount(), 1);
    shot("friends-full");

    // Bob's avatar shows his unread messages, and leads to them.
    pilot.tap(pilot.find("Bob").value().box.topLeft() - QPointF(40_dp, -20_dp));
    pilot.until(Screens::CHAT_SCREEN);
    pilot.wait(2);
    // The notification remains and its count drops to zero, so opening the chat marks the five
    // messages as read without removing the entry.
    EXPECT_EQ(Chat::getNotifFrom(bob.player())->count, 0);
    shot("chat-full");
    EXPECT_TRUE(pilot.sees("Allez, à toi !"));
    EXPECT_TRUE(pilot.sees("CHAT_LOAD_MORE_MESSAGES"));
    pilot.tap("CHAT_LOAD_MORE_MESSAGES");
    pilot.wait(1);
    // One tap has brought in the older messages, and the five stand in the order they were sent.
    // The button is still offered at this point and goes after the second tap.
    EXPECT_THAT(contents(Chat::getMessagesWith(bob.player(), false)), ElementsAreArray(sent));
    pilot.tap("CHAT_LOAD_MORE_MESSAGES");
    pilot.wait(1);
    EXPECT_FALSE(pilot.sees("CHAT_LOAD_MORE_MESSAGES"));

    pilot.tap("CHAT_MESSAGE_SENDER_PROMPT");
    pilot.type("Très bien, <b>merci</b> !");
    pilot.tap("CHAT_MESSAGE_SENDER_BTN");
    pilot.wait(1);
    shot("chat-sent");
    EXPECT_TRUE(pilot.sees("Très bien, <b>merci</b> !"));
    // Leaves time for the message to reach the backend. Seeing it in Ann's chat does not prove
    // that, so it is then read from Bob's side, where the newest comes last.
    pilot.wait(6);
    const auto received = bob.list<ChatMessage>("ChatService/loadNewMessages", {ann.id, nullptr});
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back()->content, "Très bien, <b>merci</b> !");
}

TEST_F(SocialLife, FriendsSeeEachOthersProfiles)
{
    const Caller ann = signUp();
    const Caller bob = local.newPlayer("Bob");
    bob.call("FriendService/addFriendWithUsername", {"Ann"});
    ann.call("FriendService/addFriendWithUsername", {"Bob"});
    // What Bob's profile shows depends on this preparation: his played challenge waits for a
    // taker, the heads-up he has begun is Ann's to play, and being her friend already takes away
    // the button to add him.
    auto challenge = bob.get<ChallengeGame>("ChallengeService/createChallenge", {"music", 20});
    bob.play(challenge, 20);
    auto game = bob.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann.id, "music"});
    bob.play(game, 20);
    arrive();

    open([&](HomeScreenManager& home) { home.onChat(bob.player()); });
    shot("chat-empty");
    EXPECT_FALSE(pilot.sees("CHAT_LOAD_MORE_MESSAGES"));
    back();

    // Nothing is known of Bob yet: the profile waits for the answer.
    pilot.holdCallsTo("AppService/getPlayerProfile");
    open([&](HomeScreenManager& home) { home.onProfile(bob.player()); });
    shot("profile-loading");
    EXPECT_FALSE(pilot.sees("PROFILE_GROUP_TIME_TITLE"));
    // Until now the profile had no answer and could not show the time figures. Releasing the call
    // fills the screen that is already open.
    pilot.releaseHeldCalls();
    pilot.wait(1);
    shot("profile-veiled");
    scrollDown();
    shot("profile-veiled-actions");
    EXPECT_TRUE(pilot.sees("PROFILE_WAITING_CHALLENGES"));
    EXPECT_TRUE(pilot.sees(ButtonsTheme::CHAT));
    EXPECT_FALSE(pilot.sees("PROFILE_ADD_AS_FRIEND"));
    EXPECT_TRUE(pilot.sees("STD_PLAY"));
    back();

    // Premium is switched on in the client's player alone. Opening the same profile again must
    // then show the best time, where it was veiled before.
    GameData::player->isPremium = true;
    open([&](HomeScreenManager& home) { home.onProfile(bob.player()); });
    pilot.wait(1);
    shot("profile-real");
    EXPECT_TRUE(pilot.sees("PROFILE_GROUP_TIME_BEST"));
    scrollDown();
    shot("profile-real-actions");
    back();

    open([&](HomeScreenManager& home) { home.onProfile(GameData::player); });
    pilot.wait(1);
    shot("profile-own");
    EXPECT_TRUE(pilot.sees(ButtonsTheme::ACHIEVEMENTS));
    EXPECT_FALSE(pilot.sees("STD_PLAY"));

    // Asks for Ann's profile from Bob's side, so that the backend is checked in both directions.
    const auto annSeenByBob = bob.get<PlayerProfileResult>("AppService/getPlayerProfile", {ann.id});
    EXPECT_EQ(annSeenByBob->playerId, ann.id);
    back();

    // Both stand in the friends ranking, and in the world's.
    open([](HomeScreenManager& home) { home.onRankingBtn(); });
    shot("rankings-friends");
    EXPECT_TRUE(pilot.sees("Bob"));
    EXPECT_TRUE(pilot.sees("Ann"));
    pilot.tap("RANKINGS_TAB_GLOBAL");
    pilot.wait(2);
    shot("rankings-global");
    // The chosen tab is kept by the home flow and not by the screen. It is still 1 after a visit
    // to a profile and returns to 0 once the rankings are left, as the last lines check.
    EXPECT_EQ(ScreenManager::flow<HomeScreenManager>().rankingsTab, 1);
    // Bob may stand below the visible rows, so the list is dragged up to four times and no further
    // once he is seen. The assertion after it guards the tap that needs his position.
    for (int drag = 0; drag < 4 && !pilot.sees("Bob"); ++drag)
        scrollDown();
    ASSERT_TRUE(pilot.sees("Bob"));
    shot("rankings-global-bob");
    // One rank can hold several players, so Ann is looked for inside each rank.
    EXPECT_TRUE(std::ranges::any_of(GlobalRankings::getTopPlayers(), [&](const auto& rank) {
        return std::ranges::any_of(rank->players, [&](const auto& player) { return player->id == ann.id; });
    }));

    // Aims at the avatar beside the name: 50 to the left of the name's corner and 20 below it,
    // since the negative height is subtracted. A name starting at (120, 300) is tapped at (70,
    // 320), counted in dp.
    pilot.tap(pilot.find("Bob").value().box.topLeft() - QPointF(50_dp, -20_dp));
    pilot.until(Screens::PROFILE_SCREEN);
    pilot.wait(1);
    back();
    EXPECT_EQ(ScreenManager::flow<HomeScreenManager>().rankingsTab, 1);
    back();
    EXPECT_EQ(ScreenManager::flow<HomeScreenManager>().rankingsTab, 0);
}

TEST_F(SocialLife, SocialFriendsWhoPlayAreListedWithTheirNames)
{
    signUp();
    const Caller bruno = local.newPlayer("bruno");
    const Caller chloe = local.newPlayer("Chloé");
    // Ties two players to social accounts directly in the database, before the launch. These IDs
    // must match friends of the account that signs in below, or the list would stay empty.
    local.server->transact([&](server::Context& context) {
        context.database.run("UPDATE players SET social_id = ? WHERE id = ?", QString("1002"), bruno.id);
        context.database.run("UPDATE players SET social_id = ? WHERE id = ?", QString("1003"), chloe.id);
    });
    arrive();
    // Alone, before the world's ranking has come.
    pilot.holdCallsTo("AppService/getGlobalRankings");
    open([](HomeScreenManager& home) { home.onRankingBtn(); });
    shot("rankings-alone");
    // The player's own row comes first although the world's ranking is still held back, so the
    // friends tab does not wait for it.
    EXPECT_TRUE(pilot.sees("#1"));
    pilot.tap("RANKINGS_TAB_GLOBAL");
    pilot.wait(1);
    shot("rankings-global-loading");
    pilot.releaseHeldCalls();
    back();

    open([](HomeScreenManager& home) { home.displayFacebookFriendScreen(); });
    shot("fb-friends-empty");
    EXPECT_TRUE(pilot.sees("INVITE_FRIENDS_BTN"));
    EXPECT_TRUE(pilot.sees("FIND_FB_FRIENDS_EMPTY")) << "an empty list says that none plays yet";
    back();

    // The session opens a sign-in dialog of the platform kit, so an account is picked and allowed
    // by tapping. The wait that follows is for the profile's ID, as it comes in afterwards.
    Social::openFacebookSession({}, {});
    pilot.tap("Alice Martin");
    pilot.tap(kits::Phrase{"Allow", "Autoriser"});
    pilot.waitFor("the profile", [] { return Social::fbID() == "1001"; });
    pilot.wait(1);
    open([](HomeScreenManager& home) { home.displayFacebookFriendScreen(); });
    pilot.wait(2);
    shot("fb-friends-full");
    EXPECT_FALSE(pilot.sees("FIND_FB_FRIENDS_EMPTY"));
    EXPECT_TRUE(pilot.sees("Bruno Keita"));
    EXPECT_TRUE(pilot.sees("Chloé"));
    const auto bob = pilot.find("bruno");
    const auto chloeRow = pilot.find("Chloé");
    ASSERT_TRUE(bob && chloeRow);
    // The order must not depend on capitals: compared by character code, the small b of bruno
    // would come after the capital C and the rows would be swapped.
    EXPECT_LT(bob->box.top(), chloeRow->box.top());
}

TEST_F(SocialLife, TheChatOffersOlderPagesUntilNoneIsLeft)
{
    const Caller ann = signUp();
    const Caller bob = local.newPlayer("Bob");
    // Sends messages numbered from 0 at each call, a second apart. The first call makes Message 0
    // to Message 2, and the second starts at Message 0 again.
    const auto say = [&](int count) {
        for (int i = 0; i < count; ++i) {
            bob.call("ChatService/sendMessage", {ann.id, QString("Message %1").arg(i), nullptr});
            sandbox.advance(std::chrono::seconds(1));
        }
    };
    say(3);
    arrive();
    open([&](HomeScreenManager& home) { home.onChat(bob.player()); });
    pilot.wait(1);
    EXPECT_TRUE(pilot.sees("Message 2"));
    // Three messages fit in what the chat shows at first, so nothing older is offered. With the
    // two sent next there are five, the button appears, and one tap uses it up.
    EXPECT_FALSE(pilot.sees("CHAT_LOAD_MORE_MESSAGES"));
    back();

    say(2);
    open([&](HomeScreenManager& home) { home.onChat(bob.player()); });
    pilot.wait(1);
    pilot.tap("CHAT_LOAD_MORE_MESSAGES");
    pilot.wait(1);
    EXPECT_FALSE(pilot.sees("CHAT_LOAD_MORE_MESSAGES"));

    pilot.tap("CHAT_MESSAGE_SENDER_PROMPT");
    // Spaces alone count as empty and bring an alert instead of a message. Spaces around real text
    // are kept, as the message read from Bob's side shows at the end.
    pilot.type("   ");
    pilot.tap("CHAT_MESSAGE_SENDER_BTN");
    pilot.until("CHAT_MESSAGE_EMPTY");
    pilot.wait(0.5); // the alert slides in
    shot("chat-empty-message-alert");
    pilot.tap("STD_OK");
    pilot.tap("CHAT_MESSAGE_SENDER_PROMPT");
    pilot.type("  spaced out  ");
    pilot.tap("CHAT_MESSAGE_SENDER_BTN");
    pilot.wait(6);
    EXPECT_FALSE(pilot.sees("CHAT_LOAD_MORE_MESSAGES"));
    const auto received = bob.list<ChatMessage>("ChatService/loadNewMessages", {ann.id, nullptr});
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back()->content, "  spaced out  ");
}

TEST_F(SocialLife, AChatAnswerAfterLeavingIsKeptWithoutTouchingTheScreen)
{
    const Caller ann = signUp();
    const Caller bob = local.newPlayer("Bob");
    bob.call("ChatService/sendMessage", {ann.id, "Hello", nullptr});
    bob.call("ChatService/sendMessage", {ann.id, "Anyone there?", nullptr});
    arrive();
    pilot.holdCallsTo("ChatService/loadNewMessages");
    open([&](HomeScreenManager& home) { home.onChat(bob.player()); });
    EXPECT_TRUE(LoadingDialog::isShown());
    // Taken while the chat is still active and held beyond its end, so that it can be examined
    // after the player has gone back home.
    const auto screen = App::instance().activeScreen();
    back();
    // Noted after leaving but before the answer is let through. If the late answer built message
    // rows on the old screen, the comparison below would fail.
    const auto rows = screen->children();
    pilot.releaseHeldCalls();
    pilot.wait(3);
    // The two messages are kept in the chat data even though their screen was left, so the answer
    // is not lost.
    EXPECT_EQ(Chat::getMessagesWith(bob.player()).size(), 2U);
    EXPECT_FALSE(LoadingDialog::isShown());
    EXPECT_EQ(screen->children(), rows);
    EXPECT_EQ(pilot::activeScreenID(), Screens::HOME_SCREEN);
}

TEST_F(SocialLife, UsernamesAreCheckedAndAFriendIsListedOnce)
{
    const Caller ann = signUp();
    const Caller bob = local.newPlayer("Bob");
    const Caller zoe = local.newPlayer("Zoe");
    ann.call("FriendService/addFriendWithUsername", {"Zoe"});
    // Leaves Zoe with a display name alone, written with tags. She has to be Ann's friend before
    // this, because that friendship was made through the username removed here.
    local.server->transact([&](server::Context& context) {
        context.database.run("UPDATE players SET username = NULL, folded_username = NULL, display_name = ? "
                             "WHERE id = ?",
                             QString("<i>Zoé</i>"), zoe.id);
    });
    arrive();
    open([](HomeScreenManager& home) { home.onFriendListModify(); });
    EXPECT_TRUE(pilot.sees("<i>Zoé</i>"));
    pilot.tap("FRIENDS_LIST_ADD_FRIEND");
    pilot.wait(0.5);

    // A refused name stays typed, and hides the prompt.
    const auto clearInput = [] {
        // The typed text hides the prompt, so the input cannot be found by its key. The search
        // climbs from each visible control through its parents and empties any text input on the
        // way, which brings the prompt back for the next tap.
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            for (display::Object* object = seen.control.get(); object; object = object->parent()) {
                if (auto* input = dynamic_cast<ui::TextInput*>(object))
                    input->setText({});
            }
        }
    };
    const auto add = [&](const QString& username) {
        clearInput();
        pilot.tap("FRIENDS_LIST_FIND_WITH_USERNAME");
        pilot.type(username);
        pilot.tap(ButtonsTheme::GREEN);
        pilot.wait(1);
    };
    // The first name is blank. The second is Ann's own once spaces are trimmed and capitals
    // ignored, so each meets a different warning.
    for (const auto& [typed, warning] :
         {std::pair("   ", "FRIENDS_LIST_MISSING_USERNAME"), {" ANN ", "FRIENDS_LIST_CANNOT_ADD_YOURSELF"}}) {
        add(typed);
        EXPECT_TRUE(pilot.sees(warning)) << typed;
        pilot.tap("STD_OK");
        pilot.wait(1);
    }
    // Both names were refused in the game itself, and neither was sent to the backend.
    EXPECT_THAT(takeMethods(), testing::Not(testing::Contains("FriendService/addFriendWithUsername")));

    // The spaces around the name and its small letters must not matter: Bob is found and added.
    add(" bob ");
    pilot.until("FRIENDS_LIST_FRIEND_ADDED_TITLE");
    pilot.tap("STD_OK");
    pilot.tap("FRIENDS_LIST_ADD_FRIEND");
    pilot.wait(0.5);
    add("Bob");
    EXPECT_TRUE(pilot.sees("FRIENDS_LIST_FRIEND_ALREADY_IN_LIST"));
    pilot.tap("STD_OK");
    // Another case passes the check, and the backend answers with the same player.
    add("BOB");
    pilot.until("FRIENDS_LIST_FRIEND_ADDED_TITLE");
    pilot.tap("STD_OK");
    pilot.wait(1);
    // Zoe and Bob make two. The second answer for Bob, asked for as BOB, must not add a third
    // entry.
    EXPECT_EQ(Friends::getCount(), 2);
    shot("friends-two");

    // The other player's name stays text in the alert too.
    const QPointF zoeRow = pilot.find("<i>Zoé</i>").value().box.center();
    // Dragging the row to the right uncovers its delete button, which is then tapped.
    pilot.drag(zoeRow, zoeRow + QPointF(200_dp, 0));
    pilot.wait(0.5);
    pilot.tap("FRIENDS_DELETE");
    pilot.until("FRIEND_REMOVE_HINT_TITLE");
    pilot.wait(0.5);
    shot("friends-removed");
    EXPECT_TRUE(pilot.sees(getLS("FRIEND_REMOVE_HINT", "<i>Zoé</i>")));
    pilot.tap("STD_OK");
    pilot.wait(1);
    EXPECT_FALSE(pilot.sees("<i>Zoé</i>"));
    EXPECT_EQ(Friends::getCount(), 1);
    EXPECT_TRUE(pilot.sees("Bob"));
}

TEST_F(SocialLife, EachFriendRowOffersWhatTheirHeadsUpAllows)
{
    using namespace std::chrono_literals;
    const Caller ann = signUp();
    const Caller slowcoach = local.newPlayer("Slowcoach");
    const Caller bob = local.newPlayer("Bob");
    std::ignore = local.newPlayer("Cleo");
    for (const char* name : {"Slowcoach", "Bob", "Cleo"})
        ann.call("FriendService/addFriendWithUsername", {name});
    // Three states are prepared: Slowcoach has left Ann's turn unanswered for 25 hours and can be
    // nudged, Bob's game waits for Ann to play, and Cleo has no game and can be challenged. The
    // clock moves before Bob's game is made, so that his stays fresh.
    ann.play(ann.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {slowcoach.id, "music"}), 20);
    sandbox.advance(25h);
    bob.play(bob.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann.id, "music"}), 20);
    arrive();
    open([](HomeScreenManager& home) { home.onFriendListModify(); });
    shot("friends-states");
    EXPECT_TRUE(pilot.sees(ButtonsTheme::HOME_PLAY));
    EXPECT_TRUE(pilot.sees("FRIENDS_DEFY"));

    pilot.tap(ButtonsTheme::HOME_NUDGE);
    pilot.wait(1);
    EXPECT_THAT(takeMethods(), testing::Contains("HeadsUpService/nudge"));
    // One nudge uses up the offer, so the button must go from the row at once.
    EXPECT_FALSE(pilot.sees(ButtonsTheme::HOME_NUDGE));

    // A swipe offers to remove a friend, and a second one takes the offer back.
    const auto swipe = [&](const QString& name) {
        // The row is looked up anew for each swipe. The same movement to the right both opens and
        // closes the offer.
        const QPointF row = pilot.find(name).value().box.center();
        pilot.drag(row, row + QPointF(200_dp, 0));
        pilot.wait(0.5);
    };
    swipe("Cleo");
    EXPECT_TRUE(pilot.sees("FRIENDS_DELETE"));
    // Cleo's row was the one offering a new challenge, so when the delete button takes its place
    // the label is gone from the whole screen.
    EXPECT_FALSE(pilot.sees("FRIENDS_DEFY"));
    swipe("Cleo");
    EXPECT_FALSE(pilot.sees("FRIENDS_DELETE"));
    EXPECT_TRUE(pilot.sees("FRIENDS_DEFY"));

    // Bob's row is the one with a game to play, so this tap must lead straight into his heads-up.
    pilot.tap(ButtonsTheme::HOME_PLAY);
    pilot.waitFor("the heads-up", [] { return pilot::activeScreenID() == Screens::HEADS_UP_PLAY_SCREEN; });
}

} // namespace

} // namespace brivio
