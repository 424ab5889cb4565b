#include "game/controls/store/TicketsWindow.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/social/Social.h"
#include "game/social/ticketrequest/TicketRequestManager.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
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
    void scrollUntilSeen(const QString& text)
    {
        const QSizeF size = display::stage().size();
        for (int drag = 0; drag < 6 && !pilot.sees(text); ++drag) {
            pilot.drag({size.width() / 2, size.height() * 0.8}, {size.width() / 2, size.height() * 0.2});
            pilot.wait(1.5);
        }
    }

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
        const Caller player = local.newPlayer("Chloe");
        local.server->transact([&](server::Context& context) {
            context.database.run("UPDATE players SET username = NULL, folded_username = NULL, display_name = ?, "
                                 "social_id = ? WHERE id = ?",
                                 shownName, QString("1003"), player.id);
        });
        return player;
    }
};

TEST_F(OutsideText, ASocialFriendsMarkupShowsAsWrittenInTheRankingsTheFriendsAndTheTicketLists)
{
    local.edit("services/social-accounts.txt", R"(^1003 \| Chloé \| Nguyen)", "1003 | <b>Chl</b> | Ng&lt;u");
    const QString name = "<b>Chl</b> Ng&lt;u";
    signUp();
    const Caller chloe = socialPlayer(name);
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

} // namespace

} // namespace brivio
