#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/data/Tickets.h"
#include "game/social/Social.h"
#include "game/social/ticketrequest/TicketRequestManager.h"
#include "journeys/support/Journey.h"
#include "platform/kits/KitControls.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/Storage.h"
#include "server/Context.h"
#include "server/web/SocialNetwork.h"

namespace brivio {

namespace {

using kits::Phrase;
using runtime::DeviceKind;
using testing::ElementsAre;

constexpr Phrase ALLOW{"Allow", "Autoriser"};
constexpr Phrase SEND{"Send", "Envoyer"};
/// The other phone plays the standard content, which shows it an advert on its return.
constexpr Phrase CLOSE_ADVERT{"Close", "Fermer"};

/// Two phones on one server: this one, Ann's, which Alice Martin's Facebook account joins, and Bruno Keita's.
class Gifts : public Journey, public testing::WithParamInterface<DeviceKind> {
protected:
    Gifts()
    {
        useDevice(GetParam());
        local.configure("ENABLE_HOME_BANNER", "\"false\"");
        local.configure("WITH_OGURY_ADS", "\"false\"");
        local.configure("MINIMUM_TURNS_FOR_ADS", "1000");
    }

    Caller settleAtHome()
    {
        Caller account = signUp();
        Cache::offerwallTutorialSeen.putFor(account.id, true);
        launch();
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(3);
        return account;
    }

    void signInAsAlice()
    {
        pilot.tap("Alice Martin");
        pilot.tap(ALLOW);
        pilot.waitFor("the profile", [] { return Social::fbID() == "1001"; });
    }

    /// Bruno's phone, which has run the game before but never signed in.
    void onBrunosPhone(const QStringList& commands)
    {
        const QString current = runtime::Storage::folder();
        if (!QDir(brunosPhone).exists()) {
            QDir().mkpath(brunosPhone);
            runtime::Storage::setFolder(brunosPhone);
            rememberEarlierRun();
            runtime::Storage::setFolder(current);
        }
        otherDeviceLaunch(brunosPhone, GetParam(), commands, std::chrono::minutes(1));
    }

    void awaitAppUpdate()
    {
        bool isUpdated = false;
        GameData::loadAppUpdate([&] { isUpdated = true; });
        pilot.waitFor("the update", [&] { return isUpdated; });
    }

    [[nodiscard]] std::vector<server::social::AppRequest> inboxOf(const QString& fbId) const
    {
        std::vector<server::social::AppRequest> inbox;
        local.server->transact([&](server::Context& context) { inbox = server::social::inboxOf(context, fbId); });
        return inbox;
    }

    const QString brunosPhone = runtime::Storage::folder() + "-bruno";
};

INSTANTIATE_TEST_SUITE_P(Gifts, Gifts, testing::Values(DeviceKind::Android, DeviceKind::Ios),
                         [](const auto& run) { return run.param == DeviceKind::Ios ? "Ios" : "Android"; });

TEST_P(Gifts, AFriendGivesTheTicketAskedForAndItOutlivesTheUpdate)
{
    settleAtHome();

    TicketsWindow::show(0);
    pilot.tap("TICKETS_WINDOW_FB_ASK_FRIENDS");
    signInAsAlice();
    pilot.until("ASK_TICKETS_POPUP_TITLE");
    pilot.wait(1);
    shot("tickets-ask");
    pilot.tap("ASK_TICKETS_BTNVALIDATE_LABEL");
    pilot.tap(SEND);
    pilot.wait(2);
    ASSERT_EQ(inboxOf("1002").size(), 1U);
    EXPECT_EQ(inboxOf("1002").at(0).data, "ticket-askfor-" + GameData::player->id);

    // Bruno joins, and his game files the ask; the first launch suggests no gift.
    onBrunosPhone({"tap WELCOME_CONNECT_FB", "tap Bruno Keita", "tap " + QString(ALLOW),
                   "until " + QString(Screens::USERNAME_SCREEN), "wait 1", "tap REGISTER_PROMPT_USERNAME", "type Bruno",
                   "key enter", "until " + QString(Screens::HOME_SCREEN), "wait 5"});
    EXPECT_TRUE(inboxOf("1002").empty());
    QStringList giving{"until SEND_TICKETS_POPUP_TITLE"};
    if (GetParam() == DeviceKind::Android)
        giving << "tap " + QString(CLOSE_ADVERT);
    onBrunosPhone(giving + QStringList{"tap SEND_TICKETS_BTNVALIDATE_LABEL", "tap " + QString(SEND), "wait 3"});
    ASSERT_EQ(inboxOf("1001").size(), 1U);

    // A day later Ann's game sees that Bruno plays.
    Cache::fbLastUpdatedAt.put({});
    Friends::updateFbFriends({}, {}, {});
    pilot.wait(1);

    const int tickets = GameData::getAvailableTickets();
    bool isDone = false;
    TicketRequestManager::loadTicketRequestAndDisplayReceivedTicketPopup([&] { isDone = true; });
    pilot.until("RECEIVE_TICKETS_POPUP_TITLE");
    pilot.wait(1);
    shot("tickets-received");
    pilot.tap("Ok");
    pilot.waitFor("the thanks", [&] { return isDone; });
    EXPECT_EQ(GameData::getAvailableTickets(), tickets + 1);
    EXPECT_EQ(inboxOf("1002").size(), 1U) << "The thanks";

    awaitAppUpdate();
    EXPECT_EQ(GameData::getAvailableTickets(), tickets + 1);
}

} // namespace

} // namespace brivio
