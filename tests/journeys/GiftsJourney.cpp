/*
 * These journeys play out tickets, invitations, sharing and nearby opponents from Ann's phone,
 * each once as Android and once as iOS. The pilot taps through her screens, while checks read the
 * game's own state or the request inboxes kept by the server. Bruno's side is either a separate
 * launch on its own storage folder or rows written straight to the server. Facebook accounts are
 * known by fixed ids: 1001 for Alice, 1002 for Bruno, 1003 for Chloé. Settings and seeded data
 * that sign-up or home depends on go in before settleAtHome.
 */
#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/HomeScreenPopUp.h"
#include "game/controls/social/FBPeriodicRequestsHandler.h"
#include "game/controls/social/ShareFirstGamePopup.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/data/Tickets.h"
#include "game/roamly/RoamlyManager.h"
#include "game/screens/managers/HeadsUpScreenManager.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/service/HeadsUpService.h"
#include "game/social/Social.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Playing.h"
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
        // Values are given as source text, so a string carries its own inner quotes while a number
        // goes bare.
        local.configure("ENABLE_HOME_BANNER", "\"false\"");
        local.configure("WITH_OGURY_ADS", "\"false\"");
        // Far more turns than a journey here plays, so the count never brings an advert on this
        // phone.
        local.configure("MINIMUM_TURNS_FOR_ADS", "1000");
    }

    // Signs up first, then goes home. The returned account supplies the player id that request
    // data is compared with.
    Caller settleAtHome()
    {
        Caller account = signUpWithoutHints();
        arriveHome(3);
        return account;
    }

    // The account choice must already be open, brought up by the ticket window, a reconnection or
    // a new session. Waiting for the id means that later steps can count on a finished sign-in.
    void signInAsAlice()
    {
        pilot.tap("Alice Martin");
        pilot.tap(ALLOW);
        pilot.waitFor("the profile", [] { return Social::fbID() == "1001"; });
    }

    /// Bruno's phone, which has run the game before but never signed in.
    void onBrunosPhone(const QStringList& commands)
    {
        // The storage folder is global to the process. It points to Bruno's only while his earlier
        // run is written, then goes back, or Ann's game would carry on in his data. The setup is
        // skipped once the folder exists, so a second launch finds him still signed in.
        const QString current = runtime::Storage::folder();
        if (!QDir(brunosPhone).exists()) {
            QDir().mkpath(brunosPhone);
            runtime::Storage::setFolder(brunosPhone);
            rememberEarlierRun();
            runtime::Storage::setFolder(current);
        }
        // The minute carries this clock past the end of that launch, whose changes bear its own
        // times.
        otherDeviceLaunch(brunosPhone, GetParam(), commands, std::chrono::minutes(1));
    }

    /// Loads the gifts and shows them; the flag turns true once the pop-up is done with.
    void openReceivedGifts(bool& isDone)
    {
        // The callback keeps a reference to the caller's flag, so the flag must outlive the
        // pop-up. It is still false on return: the caller has to answer the pop-up and then wait.
        TicketRequestManager::loadTicketRequestAndDisplayReceivedTicketPopup([&isDone] { isDone = true; });
        pilot.until("RECEIVE_TICKETS_POPUP_TITLE");
        pilot.wait(1);
    }

    // Turns the asynchronous update into a blocking step. Comparing a balance before and after it
    // tells a lasting gain from one that only this phone had counted.
    void awaitAppUpdate()
    {
        bool isUpdated = false;
        GameData::loadAppUpdate([&] { isUpdated = true; });
        pilot.waitFor("the update", [&] { return isUpdated; });
    }

    // Reads the pending requests on the server itself, without going through either game. The key
    // is the Facebook id, not the player id.
    [[nodiscard]] std::vector<server::social::AppRequest> inboxOf(const QString& fbId) const
    {
        std::vector<server::social::AppRequest> inbox;
        local.server->transact([&](server::Context& context) { inbox = server::social::inboxOf(context, fbId); });
        return inbox;
    }

    // Fixed when the fixture is built, so later folder swaps don't change it: a folder "run" gives
    // "run-bruno".
    const QString brunosPhone = runtime::Storage::folder() + "-bruno";
};

INSTANTIATE_TEST_SUITE_P(Gifts, Gifts, testing::Values(DeviceKind::Android, DeviceKind::Ios),
                         [](const auto& run) { return run.param == DeviceKind::Ios ? "Ios" : "Android"; });

TEST_P(Gifts, AFriendGivesTheTicketAskedForAndItOutlivesTheUpdate)
{
    settleAtHome();

    TicketsWindow::show(0);
    // Asking friends needs Facebook, so the sign-in comes between this tap and the ask pop-up.
    pilot.tap("TICKETS_WINDOW_FB_ASK_FRIENDS");
    signInAsAlice();
    pilot.until("ASK_TICKETS_POPUP_TITLE");
    pilot.wait(1);
    shot("tickets-ask");
    pilot.tap("ASK_TICKETS_BTNVALIDATE_LABEL");
    pilot.tap(SEND);
    pilot.wait(2);
    // The ask is addressed to Bruno's Facebook id, since he has no player yet. Its data names the
    // asker: player "7" would give "ticket-askfor-7".
    ASSERT_EQ(inboxOf("1002").size(), 1U);
    EXPECT_EQ(inboxOf("1002").at(0).data, "ticket-askfor-" + GameData::player->id);

    // Bruno joins, and his game files the ask; the first launch suggests no gift.
    onBrunosPhone({"tap WELCOME_CONNECT_FB", "tap Bruno Keita", "tap " + QString(ALLOW),
                   "until " + QString(Screens::USERNAME_SCREEN), "wait 1", "tap REGISTER_PROMPT_USERNAME", "type Bruno",
                   "key enter", "until " + QString(Screens::HOME_SCREEN), "wait 5"});
    EXPECT_TRUE(inboxOf("1002").empty());
    // The steps run in order, so on Android the advert is closed before the gift is confirmed.
    QStringList giving{"until SEND_TICKETS_POPUP_TITLE"};
    if (GetParam() == DeviceKind::Android)
        giving << "tap " + QString(CLOSE_ADVERT);
    onBrunosPhone(giving + QStringList{"tap SEND_TICKETS_BTNVALIDATE_LABEL", "tap " + QString(SEND), "wait 3"});
    ASSERT_EQ(inboxOf("1001").size(), 1U);

    // A day later Ann's game sees that Bruno plays.
    Cache::fbLastUpdatedAt.put({});
    // With the time of the last update cleared just before, the friend list is due for a refresh.
    Friends::updateFbFriends({}, {}, {});
    pilot.wait(1);

    const int tickets = GameData::getAvailableTickets();
    bool isDone = false;
    openReceivedGifts(isDone);
    shot("tickets-received");
    pilot.tap("Ok");
    pilot.waitFor("the thanks", [&] { return isDone; });
    EXPECT_EQ(GameData::getAvailableTickets(), tickets + 1);
    // His inbox was empty after his first launch, so this one request is new.
    EXPECT_EQ(inboxOf("1002").size(), 1U) << "The thanks";

    // The same total after the update shows that the ticket is neither lost nor counted twice.
    awaitAppUpdate();
    EXPECT_EQ(GameData::getAvailableTickets(), tickets + 1);
}

TEST_P(Gifts, AGiftNobodyAskedForIsThankedThroughTheRequestDialogAndGivenBack)
{
    const Caller bruno = local.newPlayer("Bruno");
    // Bruno never launches the game here. Linking his player to account 1002 and sending the gift
    // from it stand in for his phone. The gift's data carries his player id, not his Facebook id.
    local.server->transact([&](server::Context& context) {
        context.database.run("UPDATE players SET social_id = ? WHERE id = ?", QString("1002"), bruno.id);
        server::social::send(context,
                             {.senderId = "1002",
                              .recipientId = "1001",
                              .message = "A ticket for you",
                              .data = "ticket-send-" + bruno.id,
                              .actionType = "send"});
    });
    const Caller ann = settleAtHome();
    TicketRequestManager::reconnectWithFacebook({});
    signInAsAlice();
    pilot.wait(1);

    const int tickets = GameData::getAvailableTickets();
    bool isDone = false;
    openReceivedGifts(isDone);
    pilot.tap("FBRECEIVETICKETPOPUP_BTNVALIDATEALL_LABEL");
    pilot.until("FBDIALOG_TICKETREQUEST_THANKS_TITLE");
    pilot.wait(1);
    shot("tickets-thanks");
    // Unlike an asked-for gift, accepted with a plain Ok, this one is credited only once the
    // thanks have gone through the request dialog.
    EXPECT_EQ(GameData::getAvailableTickets(), tickets) << "Not before the thanks are sent";
    pilot.tap(SEND);
    pilot.waitFor("the thanks", [&] { return isDone; });
    EXPECT_EQ(GameData::getAvailableTickets(), tickets + 1);
    ASSERT_EQ(inboxOf("1002").size(), 1U);
    EXPECT_EQ(inboxOf("1002").at(0).data, "ticket-thanks-" + ann.id);

    // Ann gives one back.
    TicketRequestManager::sendTicket();
    pilot.until("SEND_TICKETS_POPUP_TITLE");
    pilot.wait(1);
    shot("tickets-give");
    pilot.tap("SEND_TICKETS_BTNVALIDATE_LABEL");
    pilot.tap(SEND);
    pilot.wait(2);
    // The thanks are still there, as Bruno's game never collects them, so the gift is the second
    // entry, at index 1.
    ASSERT_EQ(inboxOf("1002").size(), 2U);
    EXPECT_EQ(inboxOf("1002").at(1).data, "ticket-send-" + ann.id);
}

TEST_P(Gifts, FriendsInvitedLongAgoAreInvitedAgainForCoins)
{
    // One hour; the two-hour jump below (7200 seconds against 3600) makes both friends due again.
    local.configure("FB_PERIODIC_REQUESTS_INTERVAL_SECS", "3600");
    const Caller ann = settleAtHome();
    Social::openFacebookSession({}, {});
    signInAsAlice();
    Social::sendFacebookInviteRequest({});
    pilot.tap("Bruno Keita");
    pilot.tap("Chloé Nguyen");
    pilot.tap(SEND);
    pilot.wait(1);
    EXPECT_FALSE(FBPeriodicRequestsHandler::canShowPeriodicRequestsAlert()) << "Bruno was invited just now";
    awaitAppUpdate();

    sandbox.advance(std::chrono::hours(2));
    // Read after the update, so the gain measured below is the reward alone.
    const int coins = GameData::player->coins;
    EXPECT_THAT(FBPeriodicRequestsHandler::targets(), ElementsAre("1002", "1003"));
    EXPECT_TRUE(FBPeriodicRequestsHandler::canShowPeriodicRequestsAlert());
    bool isDone = false;
    // No turn is played in this journey, so the flag is set by hand before the pop-up is asked
    // for.
    HomeScreenPopUp::gamePlayedBefore = true;
    HomeScreenPopUp::displayNext([&] { isDone = true; });
    pilot.until("FB_PERIODIC_REQUEST_TITLE");
    pilot.wait(1);
    shot("periodic-requests");
    // The button is labelled with the reward: 50 coins would read "+50".
    pilot.tap("+" + QString::number(Config::getInt("FB_PERIODIC_REQUEST_COINS_REWARD")));
    pilot.waitFor("the request", [&] { return isDone; });
    // One request from the first invitation and one from the repeat; neither friend plays, so both
    // stay.
    EXPECT_EQ(inboxOf("1002").size(), 2U);
    EXPECT_EQ(inboxOf("1003").size(), 2U);

    awaitAppUpdate();
    EXPECT_EQ(GameData::player->coins, coins + Config::getInt("FB_PERIODIC_REQUEST_COINS_REWARD"));
    EXPECT_FALSE(FBPeriodicRequestsHandler::canShowPeriodicRequestsAlert()) << "It waits for the interval again";
    (void)ann;
}

TEST_P(Gifts, AFirstRandomGameBringsTheSharePromptOnce)
{
    settleAtHome();
    bool isCreated = false;
    HeadsUpService::createQuickGame(freeTheme(),
                                    [&](const Ref<HeadsUpGame>& game) {
                                        isCreated = true;
                                        ScreenManager::switchTo<HeadsUpScreenManager>(game);
                                    },
                                    {});
    pilot.waitFor("the game", [&] { return isCreated; });
    playTurn(pilot);
    // Coming home after the turn is what brings the prompt.
    ScreenManager::switchTo<HomeScreenManager>();
    pilot.until("SHARE_FIRST_GAME_ALERT_TITLE");
    pilot.wait(1);
    shot("share-first-game");
    EXPECT_TRUE(HomeScreenPopUp::isPopupDisplayed());
    pilot.tap("SHARE_DEFAULT_BTN");
    pilot.tap(ButtonsTheme::SOCIAL_WHATSAPP);
    pilot.wait(1);
    EXPECT_FALSE(pilot.sees("SHARE_FIRST_GAME_ALERT_TITLE"));
    EXPECT_FALSE(HomeScreenPopUp::isPopupDisplayed()) << "The share ended the prompt";
    EXPECT_EQ(sandbox.openedUrls.size(), 1U);
    // The prompt is used up by the share, not merely closed.
    EXPECT_FALSE(ShareFirstGamePopup::canShowPopUp());
}

TEST_P(Gifts, ANearbyPlayerBecomesAnOpponentAndAnAcquaintance)
{
    // Both platforms are switched on, so the same lines serve either device kind.
    local.configure("ENABLE_ROAMLY_IOS", "\"true\"");
    local.configure("ENABLE_ROAMLY_ANDROID", "\"true\"");
    settleAtHome();
    const Caller bob = local.newPlayer("Bob");
    const Caller cat = local.newPlayer("Cat");
    // The game with Cat must exist before the overlay opens, for it is what keeps her out of the
    // list.
    startHeadsUpAsFirst(pilot, cat);
    pilot.wait(3);
    ScreenManager::switchTo<HomeScreenManager>();
    pilot.until(Screens::HOME_SCREEN);
    ASSERT_TRUE(RoamlyManager::roamlyIsUsable());

    RoamlyManager::openOverlay([](const QString& opponentId) {
        HeadsUpService::createGame(opponentId, freeTheme(),
                                   [](const Ref<HeadsUpGame>& game) {
                                       // The new game joins the cached list before its screen
                                       // opens.
                                       HeadsUps::cache(game);
                                       ScreenManager::switchTo<HeadsUpScreenManager>(game);
                                   },
                                   {});
    });
    pilot.until("Bob");
    shot("nearby-overlay");
    QStringList vetted;
    for (const GamePilot::Call& call : pilot.takeCalls()) {
        // Sections count from zero, so 2 and 3 are the service and method names. The ids asked
        // about are the third argument. The exact match below would fail on a repeated id as well
        // as on Cat's.
        if (call.path.section('/', 2, 3) == "AppService/getPlayersWithIds") {
            for (const amf::Value& id : call.args.asList().at(2).asList())
                vetted << id.toString();
        }
    }
    EXPECT_THAT(vetted, ElementsAre(bob.id)) << "Ann already plays with Cat";
    pilot.tap("Bob");
    playTurn(pilot);
    EXPECT_TRUE(RoamlyManager::currentAcquaintanceId().isEmpty()) << "The game was reported";
    ScreenManager::switchTo<HomeScreenManager>();
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(2);
    // Only the opponent met through the overlay counts: Cat was played too, but in an ordinary
    // game.
    EXPECT_TRUE(RoamlyManager::isAcquaintance(bob.player()));
    EXPECT_FALSE(RoamlyManager::isAcquaintance(cat.player()));
}

} // namespace

} // namespace brivio
