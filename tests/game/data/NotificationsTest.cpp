/*
 * Checks which notices are planned on the device, when they fall due, and when the device is
 * registered for pushes. Texts are loaded first, then a player signs in, and refreshAll or a
 * ticket change plans notices from the current games, tickets and week. Time is moved by hand with
 * wait, so delays can be compared to the second. Registration runs only after the wait(0) that
 * follows a sign-in.
 */
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/data/AppNotifications.h"
#include "game/data/HeadsUps.h"
#include "game/data/Settings.h"
#include "game/model/Week.h"
#include "game/notifhandler/NotifHandler.h"
#include "game/support/GameFixture.h"
#include "platform/kits/PushClient.h"

namespace brivio {

namespace {

using testing::ElementsAre;

// The base fixture signs nobody in, so each test chooses when that happens relative to loading
// texts and setting permissions.
class Notifications : public GameFixture {
protected:
    Notifications()
    {
        useDevice(runtime::DeviceKind::Android);
        NotifHandler::init();
    }

    static void haveTexts(const std::vector<int>& ids)
    {
        for (const int id : ids) {
            const auto text = withId<AppNotification>(QString::number(id));
            text->internalId = id;
            // The placeholder stands twice in text 101 to show that only its first occurrence is
            // replaced.
            text->body = id == 101 ? "{player} waits, {player}" : "text";
            text->timer = 3600;
            // Texts are handed over one at a time, and each update adds to those already known.
            AppNotifications::updateNotifications({text});
        }
    }

    /// Each as its id, its delay in seconds and its body.
    static QStringList planned()
    {
        QStringList all;
        for (const auto& [id, each] : kits::LocalNotifications::instance().planned())
            all << runtime::format("{0} {1} {2}", id, runtime::toSeconds(each.due - runtime::Clock::now()),
                                   each.notification.body);
        return all;
    }
};

TEST_F(Notifications, TheDeviceIsRegisteredAtSignInAndForgottenOnRequest)
{
    const auto accepted = listenTo(AppEvent::PUSH_ACCEPTED);
    haveTexts({11});
    signIn(ann);
    wait(0);
    const QString token = NotifHandler::pushIdentifier().value();
    EXPECT_THAT(backend.call().args, ElementsAre("ann", "token-ann", token, 3));
    EXPECT_EQ(accepted->size(), 1U);

    NotifHandler::refreshAll();
    NotifHandler::unregister();
    EXPECT_EQ(backend.call().args.at(2), token);
    // The plan stays in place while the request is pending; it is empty only after the backend has
    // answered and the notices are refreshed.
    EXPECT_EQ(planned().size(), 1);
    backend.answer();
    NotifHandler::refreshAll();
    EXPECT_TRUE(planned().isEmpty() && !NotifHandler::isRegistered());
}

TEST_F(Notifications, NothingIsRegisteredAfterSignOutWithoutPermissionOrWhenSwitchedOff)
{
    const auto refused = listenTo(AppEvent::PUSH_REFUSED);
    signIn(ann);
    // Signing out before wait(0) leaves the queued registration without a player, so nothing is
    // sent.
    GameData::logout();
    wait(0);
    NotifHandler::refreshAll();

    kits::PushClient::instance().setPermissionGiven(false);
    for (const bool isOn : {true, false}) {
        Settings::saveSetting(Settings::ENABLE_NOTIFICATIONS, isOn);
        signIn(ann);
        wait(0);
    }
    // Of the two sign-ins without permission, one reports a refusal and the other, with
    // notifications switched off, stays silent.
    EXPECT_EQ(refused->size(), 1U);
    EXPECT_EQ(backend.count(), 0);
}

TEST_F(Notifications, TheWeeksEndAndFullTicketsAreAnnounced)
{
    haveTexts({11, 12, 102});
    signIn(ann);
    ServerDate::setReference(Week::getEnd(at(0)) - std::chrono::hours(2));
    GameData::consumeTickets(1);
    // Spending a ticket plans notice 12 without a refresh, 600 seconds ahead, when the missing
    // ticket is back.
    EXPECT_THAT(planned(), ElementsAre("12 600 text"));
    NotifHandler::refreshAll();
    // The week ends in 7200 seconds and the text's timer is 3600, so notice 11 is due 3600 seconds
    // from now.
    EXPECT_THAT(planned(), ElementsAre("11 3600 text", "12 600 text"));

    wait(598'000);
    NotifHandler::refreshAll();
    // After 598 seconds notice 11 has 3002 left, while notice 12, only 2 seconds away, is no
    // longer planned.
    EXPECT_THAT(planned(), ElementsAre("11 3002 text"));
    wait(4'802'000);
    NotifHandler::refreshAll();
    // By now 5400 seconds have passed and this week's time for notice 11 is over. The next is a
    // week later: 3600 + 604'800 - 5400 = 603'000.
    EXPECT_THAT(planned(), ElementsAre("11 603000 text"));
}

TEST_F(Notifications, ANewNoticeReplacesThePendingOneAndNeitherRingsNorRepeats)
{
    haveTexts({11, 12});
    signIn(ann);
    ServerDate::setReference(Week::getEnd(at(0)) - std::chrono::hours(2));
    NotifHandler::refreshAll();
    for (int spent = 0; spent < 2; ++spent) {
        GameData::consumeTickets(1);
        wait(60'000);
    }
    EXPECT_EQ(kits::LocalNotifications::instance().planned().count(12), 1U) << planned().join(", ").toStdString();
    for (const auto& [id, each] : kits::LocalNotifications::instance().planned()) {
        EXPECT_FALSE(each.notification.playSound) << id;
        EXPECT_EQ(each.notification.repeatInterval, -1) << id;
    }
}

TEST_F(Notifications, NudgesNameTheWaitingOpponentsLatestFirstThenFill)
{
    haveTexts({101});
    signIn(ann);
    const auto recent = aHeadsUp("recent", {ann, aPlayer("cat")});
    recent->updatedAt = at(1);
    // ann is to play in the first two games, and recent has the later date, so cat is named before
    // bob. In theirs it is dan's turn, which gives no nudge.
    for (const auto& game : {aHeadsUp("old", {ann, bob}), recent, aHeadsUp("theirs", {aPlayer("dan"), ann})})
        HeadsUps::cache(game);
    NotifHandler::refreshAll();
    EXPECT_EQ(planned().size(), 2);

    haveTexts({103});
    NotifHandler::refreshAll();
    // The nudges fall due after an hour and a day. Notice 103 takes the place after three days,
    // once its text is known.
    EXPECT_THAT(planned(),
                ElementsAre("103 259200 text", "10101 3600 cat waits, {player}", "10102 86400 bob waits, {player}"));
}

TEST_F(Notifications, OddPushesAreHarmlessAndGiftsArePushedToFriends)
{
    for (const amf::Value& data : amf::Array{nullptr, "{", "[]", R"({"id": 150, "update": true})"})
        kits::PushClient::instance().deliver({{"u", data}});
    wait(0);
    EXPECT_EQ(NotifHandler::getDescription(150) + ' ' + NotifHandler::getDescription(10101), "NOTIF_HEADSUPS_ID N/A");

    signIn(ann);
    bob->fbID = "fb-bob";
    Cache::fbPlayingFriendsData.put({bob->toFriendData()});
    App::dispatchEventWith(AppEvent::FRIENDS_INVITED, {{"fb-bob"}, "Tickets asked"});
    // Only tickets sent lead to a push, and stranger is left out because no cached friend has that
    // id.
    App::dispatchEventWith(AppEvent::FRIENDS_INVITED, {{"stranger", "fb-bob"}, "Tickets sent"});
    EXPECT_EQ(backend.sent(), "sendTicketReceivedPush");
    EXPECT_EQ(backend.call().args.at(2).toString(), "bob");
}

} // namespace

} // namespace brivio
