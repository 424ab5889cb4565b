/*
 * Puts names and messages full of markup-like characters on the test server, then drives the
 * running game from screen to screen and checks that the controls show them character for
 * character. Players are made by helpers that rewrite their database rows, since such names belong
 * to social accounts and not to usernames. Where a screen must list a player or message, the rows
 * are written before it opens, mostly before arriveHome. From home, screens are opened through
 * inHomeFlow or by taps, read through the pilot, and left with back so that the next one starts
 * from home.
 */
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/localization/getLS.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/social/Social.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Playing.h"
#include "pilot/Sight.h"
#include "platform/display/Stage.h"
#include "platform/kits/KitControls.h"
#include "server/Context.h"
#include "server/web/SocialNetwork.h"
#include "support/HostileTexts.h"

namespace brivio {

namespace {

constexpr kits::Phrase ALLOW{"Allow", "Autoriser"};

/// Ann's phone. Others' names come from their social accounts, which the game must show as they are written there.
class OutsideText : public Journey {
protected:
    // Looks before each drag and gives up after six without failing, so the caller has to check
    // for the text itself.
    void scrollUntilSeen(const QString& text)
    {
        const QSizeF size = display::stage().size();
        for (int drag = 0; drag < 6 && !pilot.sees(text); ++drag) {
            pilot.drag({size.width() / 2, size.height() * 0.8}, {size.width() / 2, size.height() * 0.2});
            pilot.wait(1.5);
        }
    }

    /// Every text on screen while the view scrolls down from where it is.
    QSet<QString> textsScrolledThrough()
    {
        // Eight views are read, each before its drag. A drag covers half the height, on a stage
        // 1000 high from 800 to 300, so neighbouring views overlap and a row cut off in one can be
        // whole in the next. The set drops the repeats, and the view stays scrolled down
        // afterwards.
        QSet<QString> texts;
        const QSizeF size = display::stage().size();
        for (int drag = 0; drag < 8; ++drag) {
            for (const pilot::Seen& seen : pilot::visibleControls())
                texts << seen.text();
            pilot.drag({size.width() / 2, size.height() * 0.8}, {size.width() / 2, size.height() * 0.3});
            pilot.wait(1.5);
        }
        return texts;
    }

    /// A player with no username, named by a social network.
    Caller namedPlayer(const QString& shownName)
    {
        // The player signs up under an ordinary username, and the update then clears both username
        // columns, which leaves display_name as the only name to show. No row keeps "Someone", so
        // the next call starts with that name unused.
        const Caller player = local.newPlayer("Someone");
        local.server->transact([&](server::Context& context) {
            context.database.run("UPDATE players SET username = NULL, folded_username = NULL, display_name = ? "
                                 "WHERE id = ?",
                                 shownName, player.id);
        });
        return player;
    }

    // Counts only controls visible now whose whole text equals the given one; a longer text that
    // contains it does not count.
    [[nodiscard]] static int timesSeen(const QString& text)
    {
        const auto controls = pilot::visibleControls();
        return static_cast<int>(std::ranges::count_if(controls, [&](const auto& seen) { return seen.text() == text; }));
    }

    void back()
    {
        pilot.key(display::Key::Back);
        pilot.wait(1.5);
    }

    /// A player of the social account 1003, named as the social network names her.
    Caller socialPlayer(const QString& shownName)
    {
        // Sets the name in the game's own database only. The social network reads its account
        // file, so a test must edit that to the same name.
        const Caller player = namedPlayer(shownName);
        local.server->transact([&](server::Context& context) {
            context.database.run("UPDATE players SET social_id = ? WHERE id = ?", QString("1003"), player.id);
        });
        return player;
    }
};

TEST_F(OutsideText, ASocialFriendsMarkupShowsAsWrittenInTheRankingsTheFriendsAndTheTicketLists)
{
    // First and last name are separate fields here, and joined by a space they give the name
    // below. The "&lt;" must stay four characters: turned into "<", it would no longer match.
    local.edit("services/social-accounts.txt", R"(^1003 \| Chloé \| Nguyen)", "1003 | <b>Chl</b> | Ng&lt;u");
    const QString name = "<b>Chl</b> Ng&lt;u";
    signUp();
    const Caller chloe = socialPlayer(name);
    // The request goes to 1001, the account that Ann connects as further down, and its data
    // carries Chloé's player id, so she has to exist first.
    local.server->transact([&](server::Context& context) {
        server::social::send(context,
                             {.senderId = "1003",
                              .recipientId = "1001",
                              .message = "A ticket for you",
                              .data = "ticket-send-" + chloe.id,
                              .actionType = "send"});
    });
    arriveHome();

    TicketRequestManager::reconnectWithFacebook({});
    pilot.tap("Alice Martin");
    pilot.tap(ALLOW);
    // The profile arrives some time after the consent, and the ticket requests loaded next belong
    // to this account.
    pilot.waitFor("the profile", [] { return Social::fbID() == "1001"; });
    TicketRequestManager::loadTicketRequestAndDisplayReceivedTicketPopup({});
    pilot.until("RECEIVE_TICKETS_POPUP_TITLE");
    pilot.wait(1);
    shot("outside-text-received-tickets");
    EXPECT_TRUE(pilot.sees("<b>Chl</b> N")) << "The received tickets, with the last name's initial";
    pilot.tap(ButtonsTheme::CLOSE_ORANGE);
    pilot.wait(1);

    inHomeFlow([](HomeScreenManager& home) { home.onRankingBtn(); });
    pilot.wait(1.5);
    pilot.tap("RANKINGS_TAB_GLOBAL");
    pilot.wait(2);
    scrollUntilSeen(name);
    shot("outside-text-world-ranking");
    EXPECT_TRUE(pilot.sees(name)) << "The world ranking";
    back();

    inHomeFlow([](HomeScreenManager& home) { home.displayFacebookFriendScreen(); });
    pilot.wait(2);
    shot("outside-text-social-friends");
    EXPECT_EQ(timesSeen(name), 2) << "The name, and the first and last names under it";
    back();

    TicketsWindow::show(0);
    pilot.tap("TICKETS_WINDOW_FB_ASK_FRIENDS");
    pilot.until("ASK_TICKETS_POPUP_TITLE");
    pilot.wait(1);
    scrollUntilSeen(name);
    shot("outside-text-ask-tickets");
    EXPECT_TRUE(pilot.sees(name)) << "The ask-for-tickets list";
}

TEST_F(OutsideText, FriendsNamesAndMessagesShowAsWrittenInTheFriendsListTheRankingsAndTheChat)
{
    const Caller ann = signUp();
    QStringList names;
    for (const HostileText& hostile : hostileTexts()) {
        names << hostile.text;
        ann.succeed("FriendService/addFriend", {namedPlayer(hostile.text).id});
    }
    const Caller bob = local.newPlayer("Bob");
    ann.succeed("FriendService/addFriend", {bob.id});
    QStringList sent;
    // A refusal of 0 means that the message was accepted, and only those texts are looked for in
    // the chat.
    for (const HostileText& hostile : hostileTexts()) {
        // The server refuses what the message input cannot type.
        if (bob.refusal("ChatService/sendMessage", {ann.id, hostile.text, nullptr}) == 0)
            sent << hostile.text;
        // Moves the clock on so that the messages do not share one time.
        sandbox.advance(std::chrono::seconds(2));
    }
    // Keeps the chat check at the end from passing on an empty or shortened list. The number
    // changes with the hostile texts or with what the server accepts.
    ASSERT_EQ(sent.size(), 5);
    arriveHome();

    inHomeFlow([](HomeScreenManager& home) { home.onFriendListModify(); });
    pilot.wait(1.5);
    shot("outside-text-friends-list");
    // One pass collects everything, and the names are compared afterwards, so their order in the
    // list does not matter.
    const QSet<QString> inFriendsList = textsScrolledThrough();
    back();
    inHomeFlow([](HomeScreenManager& home) { home.onRankingBtn(); });
    pilot.wait(1.5);
    shot("outside-text-friends-ranking");
    const QSet<QString> inFriendsRanking = textsScrolledThrough();
    back();
    for (const QString& name : names) {
        // Only the failure message is cut to 40 characters; the comparison uses the whole name.
        EXPECT_TRUE(inFriendsList.contains(name)) << "The friends list: " << name.left(40).toStdString();
        EXPECT_TRUE(inFriendsRanking.contains(name)) << "The friends ranking: " << name.left(40).toStdString();
    }

    inHomeFlow([&](HomeScreenManager& home) { home.onChat(bob.player()); });
    pilot.wait(2);
    // Fetches earlier messages, since every sent text is looked for below without scrolling.
    pilot.tap("CHAT_LOAD_MORE_MESSAGES");
    pilot.wait(1);
    shot("outside-text-chat");
    for (const QString& text : sent)
        EXPECT_TRUE(pilot.sees(text)) << "The chat: " << text.toStdString();
}

TEST_F(OutsideText, AStrangersNameShowsAsWrittenOnTheProfileAndInTheAlertOfANewFriend)
{
    signUp();
    arriveHome();
    for (const auto& [kind, text] : hostileTexts()) {
        const Ref<Player> stranger = namedPlayer(text).player();
        inHomeFlow([&](HomeScreenManager& home) { home.onProfile(stranger); });
        pilot.wait(2);
        EXPECT_TRUE(pilot.sees(text)) << "The profile: " << kind;
        // QString compares characters, where two plain char pointers would compare addresses. One
        // kind is enough for the pictures.
        if (QString(kind) == "tags")
            shot("outside-text-profile");
        scrollUntilSeen("PROFILE_ADD_AS_FRIEND");
        pilot.tap("PROFILE_ADD_AS_FRIEND");
        pilot.until("FRIENDS_LIST_FRIEND_ADDED_TITLE");
        pilot.wait(1);
        if (QString(kind) == "tags")
            shot("outside-text-friend-added");
        // The expected sentence is built from the same localized text with the raw name put in, so
        // the alert must match as a whole.
        EXPECT_TRUE(pilot.sees(getLS("FRIENDS_LIST_FRIEND_ADDED", text))) << "The alert: " << kind;
        // The alert is closed first, so that the back key then leaves the profile.
        pilot.tap("STD_OK");
        pilot.wait(1);
        back();
    }
}

TEST_F(OutsideText, OpponentsNamesShowAsWrittenInTheHomeRowsAndTheDuelScreens)
{
    const Caller ann = signUp();
    const std::vector<HostileText> hostile = hostileTexts();
    // The first text is kept for the duel below. The vector has a name because a span owns nothing
    // and would dangle over a temporary. Each opponent plays a turn first, which leaves Ann a game
    // to answer in her home rows.
    for (const auto& [kind, text] : std::span(hostile).subspan(1)) {
        const Caller opponent = namedPlayer(text);
        opponent.play(opponent.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann.id, "music"}), 50);
    }
    arriveHome();
    shot("outside-text-home");
    const QSet<QString> atHome = textsScrolledThrough();
    for (const auto& [kind, text] : std::span(hostile).subspan(1))
        EXPECT_TRUE(atHome.contains(text)) << "The home rows: " << kind;

    const QString& name = hostile.front().text;
    startHeadsUpAsSecond(pilot, namedPlayer(name), 50);
    playTurn(pilot);
    pilot.until(Screens::HEADS_UP_TURN_SUMMARY_SCREEN);
    pilot.wait(2);
    shot("outside-text-turn-summary");
    EXPECT_TRUE(pilot.sees(name)) << "The turn summary";
}

} // namespace

} // namespace brivio
