/*
 * Takes players through social sign-in, adverts, paid offers, shops, the rating prompt, nearby
 * players and sharing, against a local server. Settings are changed before the app launches, then
 * the pilot taps through the game and the kits' own windows. Callbacks made by note write to a
 * shared log, whose exact content shows which callbacks ran, in what order and how often. Effects
 * on the server are read inside transactions, and several payments are checked after
 * awaitAppUpdate has fetched the player's new state. The tests on Phones run for Android and iOS,
 * the others as a desktop.
 */
#include "game/App.h"
#include "game/ads/Ads.h"
#include "game/analytics/Analytics.h"
#include "game/apprater/ApplicationRaterHandler.h"
#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/BuyCoinsSuggestionPopUp.h"
#include "game/controls/player/PlayerDescriptor.h"
#include "game/controls/social/FacebookLikeAlert.h"
#include "game/controls/store/OfferWall.h"
#include "game/controls/store/Shops.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/controls/tickets/TicketsWindowCountdown.h"
#include "game/data/GameData.h"
#include "game/data/Tickets.h"
#include "game/event/AppEvent.h"
#include "game/localization/getLS.h"
#include "game/roamly/Roamly.h"
#include "game/screens/Screens.h"
#include "game/screens/home/HomeScreen.h"
#include "game/settings/WebServices.h"
#include "game/social/Facebook.h"
#include "game/social/OpenGraph.h"
#include "game/social/Social.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "platform/amf/Json.h"
#include "platform/display/Stage.h"
#include "platform/kits/AttributionKit.h"
#include "platform/kits/KitControls.h"
#include "platform/kits/SocialKit.h"
#include "platform/ui/PopUps.h"
#include "server/Context.h"
#include "server/web/SocialNetwork.h"

#include <QDir>

namespace brivio {

namespace {

using kits::Phrase;
using runtime::DeviceKind;
using testing::ElementsAre;

// A phrase holds the English and the French wording of one control, so a tap finds it in either
// language.
constexpr Phrase CLOSE_ADVERT{"Close", "Fermer"};
constexpr Phrase CLICK_ADVERT{"Learn more", "En savoir plus"};

/// The stand-in kits and web services, on a server that shows adverts and offers to newcomers.
class Services : public Journey {
protected:
    // The default serves the tests that use this fixture directly; Phones passes its parameter
    // instead.
    explicit Services(DeviceKind kind = DeviceKind::Desktop)
    {
        useDevice(kind);
        // With both thresholds at 0, an account that has not played a turn already qualifies. Text
        // values carry their own quotes inside the string, while numbers are written bare.
        local.configure("MINIMUM_TURNS_FOR_ADS", "0");
        local.configure("TURNS_PLAYED_NON_PAYING_USER", "0");
        local.configure("WITH_OGURY_ADS", "\"false\"");
        local.configure("ENABLE_HOME_BANNER", "\"false\"");
    }

    /// Up to a home screen that has loaded everything, and has no hint to give.
    Caller settleAtHome()
    {
        Caller account = signUpWithoutHints();
        arriveHome(3);
        return account;
    }

    // The second's wait lets a window finish opening before its picture is taken, and tests lean
    // on it as their pause between a tap and the next check.
    void look(const QString& name)
    {
        pilot.wait(1);
        shot(name);
    }

    // The kit's list of accounts must already have been asked for. The return comes once the app
    // holds Alice's identifier, 1001, which may be before the game has signed in.
    void signInAsAlice()
    {
        pilot.until("Alice Martin");
        look("kit-accounts");
        pilot.tap("Alice Martin");
        pilot.tap(Phrase{"Allow", "Autoriser"});
        pilot.waitFor("the profile", [] { return Social::fbID() == "1001"; });
    }

    // The update arrives later through a callback, so its note in the log serves as the signal.
    // removeAll takes that note out again and returns how many it removed, so the wait ends at 1
    // and the entry does not disturb a later check of the whole log.
    void awaitAppUpdate()
    {
        pilot.wait(1);
        GameData::loadAppUpdate(note("updated"));
        pilot.waitFor("the update", [this] { return log.removeAll("updated") > 0; });
    }

    /// The names of the events that the server has received, in order.
    QStringList trackedEvents()
    {
        // Each stored message is JSON, of which just the event's name is kept. Sorting by id gives
        // the order in which the rows were written.
        QStringList names;
        local.server->transact([&](server::Context& context) {
            for (const QString& json :
                 context.database.column<QString>("SELECT message FROM analytics WHERE endpoint = 'track' ORDER BY id"))
                names << amf::parseJson(json.toUtf8()).value()["event"].toString();
        });
        return names;
    }

    // The callback adds its entry each time it runs, so one called twice shows up twice. It holds
    // a pointer to the fixture, which therefore has to outlive it.
    [[nodiscard]] Callback note(const QString& entry)
    {
        return [this, entry] { log << entry; };
    }

    QStringList log;
};

class Phones : public Services, public testing::WithParamInterface<DeviceKind> {
protected:
    Phones()
        : Services(GetParam())
    {
    }
};

// The lambda gives each run a readable ending, "Ios" or "Android", in place of an index.
INSTANTIATE_TEST_SUITE_P(Services, Phones, testing::Values(DeviceKind::Android, DeviceKind::Ios),
                         [](const auto& run) { return run.param == DeviceKind::Ios ? "Ios" : "Android"; });

TEST_P(Phones, ASocialSignInPaysItsBonusAndTellsStories)
{
    launch();
    pilot.tap("WELCOME_CONNECT_FB");
    signInAsAlice();
    // The kit's sign-in and the game's are separate steps: signInAsAlice waits for the first, and
    // the player's coins can be read only after the second.
    pilot.waitFor("the sign-in", GameData::isSignedIn);
    EXPECT_EQ(GameData::player->coins,
              Config::getInt("USER_STARTING_COINS") + Config::getInt("USER_STARTING_COINS_FACEBOOK_BONUS"));

    OpenGraph::enter(0);
    // The beaten player has just been made and has no data set. No story comes of it, so the list
    // below holds the entry into the cup alone.
    OpenGraph::beat(make<Player>());
    pilot.wait(1);
    local.server->transact([](server::Context& context) {
        const auto stories = server::social::storiesOf(context, "1001");
        // Inside a lambda, a failed assertion leaves just the lambda: it guards the access to
        // stories[0], and the test goes on after the transaction.
        ASSERT_EQ(stories.size(), 1U);
        EXPECT_EQ(stories[0].action, "marvit:enter");
        EXPECT_TRUE(runtime::decodeVariables(stories[0].object).at(0).second.contains("/og?type=cup&id=0&cluster="));
    });
    // Other events may have been tracked as well and the order is free here; these three have to
    // be among them.
    EXPECT_THAT(trackedEvents(),
                testing::IsSupersetOf({"App launched", "Facebook optionnal permissions accepted", "Account created"}));
}

TEST_P(Phones, AnExpiredTokenIsRenewedAndTheCallReplayed)
{
    const Caller ann = settleAtHome();
    Social::openFacebookSession({}, {});
    signInAsAlice();
    pilot.wait(1);
    EXPECT_EQ(ann.player()->fbID, "1001");

    const QString oldToken = Social::fbToken();
    // An expiry of 1 lies far in the past, so the token that the app still holds is refused at its
    // next use.
    local.server->transact(
        [](server::Context& context) { context.database.run("UPDATE social_sessions SET expires_at = 1"); });
    Social::getInvitableFriendsFromFacebook(
        [this](const GraphObjects& friends) { log << QString::number(friends.size()); }, {});
    // The test asks for the friends once. Choosing the account again is all it adds, and the
    // single "5" in the log shows that the first request was answered after the renewal.
    pilot.tap("Alice Martin");
    pilot.wait(1);
    EXPECT_THAT(log, ElementsAre("5"));
    EXPECT_NE(Social::fbToken(), oldToken);
}

TEST_P(Phones, EventsArriveInOrderThroughAnOutage)
{
    settleAtHome();
    // The sign-up has tracked events of its own. Their number is the offset of the new ones: with
    // 6 before, mid(6) starts at the first event of this test.
    const qsizetype before = trackedEvents().size();
    pilot.setOnline(false);
    Analytics::launchedTutorial();
    pilot.wait(5);
    Analytics::sawRankings();
    Analytics::finishedTutorial();
    pilot.wait(5);
    EXPECT_EQ(trackedEvents().size(), before);
    pilot.setOnline(true);
    pilot.wait(3);
    // The exact match also rules out an event sent twice when the connection returns, and the one
    // from before the first wait must still come first.
    EXPECT_THAT(trackedEvents().mid(before), ElementsAre("Tutorial launched", "Ranking viewed", "Tutorial finished"));
}

TEST_P(Phones, AnInterstitialAndABannerAreShownClickedAndClosed)
{
    // This overrides the fixture's setting, and has to come before the app launches in
    // settleAtHome.
    local.configure("ENABLE_HOME_BANNER", "\"true\"");
    settleAtHome();
    // Clears away any banner that the home screen has put up, so that the one examined later is
    // the one requested here.
    Ads::removeHomeBanner(0);
    App::dispatchEventWith(AppEvent::TURN_STARTED);
    pilot.wait(1);
    Ads::showGameInterstitial(note("closed"), note("shown"), note("failed"));
    look("interstitial");
    pilot.tap(CLICK_ADVERT);
    pilot.key(display::Key::Back);
    pilot.wait(1);

    Ads::displayHomeBanner(note("banner"), note("no banner"));
    look("banner");
    EXPECT_EQ(Ads::getHomeBannerSize().width(), display::stage().width());
    pilot.tap(CLICK_ADVERT);
    pilot.wait(0.1);
    Ads::removeHomeBanner();
    pilot.wait(0.5);
    EXPECT_EQ(display::stage().overlay().numChildren(), 0);
    // "failed" is absent, and "no banner" comes last, by the time the banner has been removed.
    EXPECT_THAT(log, ElementsAre("shown", "closed", "banner", "no banner"));
    // One click was made on the interstitial and one on the banner, so the same event is expected
    // twice. Its amount depends on the device.
    const kits::AttributionKit::Event click{"Ad clicked", GetParam() == DeviceKind::Ios ? "0.05" : "0.03"};
    EXPECT_THAT(kits::AttributionKit::instance().events(), ElementsAre(click, click));
}

TEST_P(Phones, AVideoPaysOnceAndItsCoinsSurviveTheUpdate)
{
    const int coins = settleAtHome().player()->coins;
    Shops::showCoinsShop(note("closed"));
    look("coins-shop");
    pilot.tap("STD_FREE");
    pilot.until("OFFERWALL_VIDEO");
    look("offer-wall");
    pilot.tap("+ 150");
    // Tapping this offer opens a page in the browser and pays nothing yet, which is why the final
    // sum has no 150 in it.
    ASSERT_EQ(sandbox.openedUrls.size(), 1U);
    EXPECT_TRUE(sandbox.openedUrls.front().startsWith("http://127.0.0.1:8080/offers/pages/pocket-garden?"));

    pilot.tap("+ 20");
    pilot.tap(CLOSE_ADVERT);
    // The row is tapped a second time, by its position, straight after the advert closes. The sum
    // of coins + 20 below shows that the two taps pay a single reward.
    pilot.tap(pilot.find("+ 20").value().box.center());
    pilot.until(getLS("SHOP_COINS_COMPLETE", 20));
    look("video-reward");
    pilot.tap("STD_OK");
    pilot.until("OFFERWALL_VIDEO");
    EXPECT_TRUE(pilot.sees("+ 150"));
    // The update loads the player's state afresh, so a reward that had been added on the device
    // alone would be lost at this point.
    awaitAppUpdate();
    EXPECT_EQ(GameData::player->coins, coins + 20);

    pilot.tap(ButtonsTheme::BACK);
    pilot.tap(ButtonsTheme::CLOSE_ORANGE);
    EXPECT_THAT(log, ElementsAre("closed"));
}

TEST_P(Phones, TheTicketsWindowTellsWhetherTheFeeIsCovered)
{
    // The fee equals the whole supply, so using one ticket leaves the player one short: with 5
    // tickets, the fee is 5 and 4 remain.
    const int fee = settleAtHome().player()->tickets;
    GameData::consumeTickets(1);
    TicketsWindow::show(fee, note("enough"), note("short"));
    look("tickets-window");
    pilot.tap(ButtonsTheme::CLOSE_ORANGE);
    pilot.wait(1);

    TicketsWindow::show(fee, note("enough"), note("short"));
    pilot.tap("STD_FREE");
    pilot.until("OFFERWALL_VIDEO");
    look("offer-wall-tickets");
    const QRectF row = pilot.find("OFFERWALL_VIDEO").value().box;
    // The tap takes its column from the "+ 3" and its row from the video's label, so it lands on
    // the video's line even if another line shows the same reward.
    pilot.tap(pilot.find("+ 3").value().box.center().x(), row.center().y());
    pilot.tap(CLOSE_ADVERT);
    look("ticket-reward");
    pilot.tap("STD_OK");
    pilot.tap(ButtonsTheme::BACK);
    look("tickets-window-full");
    EXPECT_FALSE(pilot.sees("TICKETS_WINDOW_MORE_IN"));
    pilot.tap(ButtonsTheme::CLOSE_ORANGE);
    // The same fee is asked twice. Closing the first window with a ticket missing gives "short";
    // closing the second after the video's tickets gives "enough".
    EXPECT_THAT(log, ElementsAre("short", "enough"));
}

TEST_P(Phones, TheRatingPromptWaitsForWinsAndPays)
{
    const int coins = settleAtHome().player()->coins;
    // Counts the wins registered before the prompt is due. The test for it comes before each win,
    // so a prompt already due gives 0, and the limit of 20 means that it did not come.
    const auto winsUntilPrompt = [] {
        int wins = 0;
        for (; wins < 20 && !ApplicationRaterHandler::canShowAppRater(); ++wins)
            ApplicationRaterHandler::registerSignificantEvent();
        return wins;
    };
    EXPECT_EQ(winsUntilPrompt(), 3);
    ApplicationRaterHandler::display(note("later"));
    look("rating");
    pilot.tap("APPRATER_LATER");
    // Putting the rating off makes the next wait longer, 10 further wins instead of 3.
    EXPECT_EQ(winsUntilPrompt(), 10);
    ApplicationRaterHandler::display(note("rated"));
    pilot.tap("APPRATER_RATE");
    look("rating-thanks");
    pilot.tap("STD_OK");
    awaitAppUpdate();
    EXPECT_THAT(log, ElementsAre("later", "rated"));
    EXPECT_EQ(GameData::player->coins, coins + 50);
    EXPECT_EQ(winsUntilPrompt(), 20) << "It does not ask again";
}

TEST_P(Phones, TheNearbyPlayersAreThoseOfTheSameServer)
{
    local.configure("ENABLE_ROAMLY_IOS", "\"false\"\n");
    local.configure("ENABLE_ROAMLY_ANDROID", "\"false\"\n");
    const Caller ann = settleAtHome();
    const Caller bob = local.newPlayer("Bob");
    const Caller cat = local.newPlayer("Cat");
    Roamly::log.logger = nullptr;
    // The service is switched off in the settings for both devices, and the test starts it by hand
    // with its own listeners.
    Roamly::init("key");
    Roamly::events().addEventListener(Roamly::VALIDATE_USERS_LIST, runtime::forever(), [&](const auto& event) {
        EXPECT_EQ(event.usersToValidate.size(), 2U);
        // The ids given here are those to leave out of the list: Cat's is passed, and it is Bob
        // who can be tapped afterwards.
        Roamly::didValidateUsersList({cat.id});
    });
    // Tapping a player asks for a new game. The listener answers by recording an acquaintance,
    // which is how Bob's id comes back from getAcquaintances.
    Roamly::events().addEventListener(Roamly::SHOULD_START_NEW_GAME, runtime::forever(),
                                      [](const auto& event) { Roamly::postAcquaintanceEvent(event.userId, {}, {}); });
    Roamly::setUser(ann.id, "Ann");
    Roamly::openOverlay();
    look("kit-nearby");
    EXPECT_FALSE(pilot.sees("Cat"));
    pilot.tap("Bob");
    pilot.wait(1);
    Roamly::getAcquaintances([this](const RoamlyUsers& users) { log << users.at(0)->id; }, {});
    pilot.wait(1);
    EXPECT_THAT(log, ElementsAre(bob.id));
}

TEST_F(Services, ADesktopPlayerCompletesAnOfferAndIsPaidOnceAtTheNextUpdate)
{
    const int coins = settleAtHome().player()->coins;
    pilot.tap(HomeScreen::instance()->playerDesc()->coinsDisplayer()->globalBounds().center());
    pilot.tap("STD_FREE");
    pilot.until("+ 150");
    look("offer-wall-desktop");
    EXPECT_TRUE(pilot.sees("+ 200"));
    pilot.tap("+ 150");
    ASSERT_EQ(sandbox.openedUrls.size(), 1U);

    // The browser opens the offer's page, and the player presses its button there.
    const QUrl page(sandbox.openedUrls.front());
    // Plays the browser's part. The page's query goes into the address for a GET and into the body
    // for a POST: with "a=1", the GET has that query and an empty body, the POST the reverse.
    const auto visit = [&](const char* method) {
        const QString query = page.query(QUrl::FullyEncoded);
        const bool isPost = QByteArray(method) == "POST";
        return local.server->handle({method, page.path(), isPost ? "" : query, isPost ? query.toUtf8() : ""}).body;
    };
    EXPECT_TRUE(visit("GET").contains(R"(<main class="offered">)"));
    EXPECT_TRUE(visit("POST").contains(R"(<main class="credited">)"));
    EXPECT_EQ(GameData::player->coins, coins) << "Nothing comes before the update";
    awaitAppUpdate();
    EXPECT_EQ(GameData::player->coins, coins + 150);

    // A second press of the page's button is answered as already paid, and after another update
    // the coins still stand at 150 more than at the start.
    EXPECT_TRUE(visit("POST").contains(R"(<main class="already">)"));
    awaitAppUpdate();
    EXPECT_EQ(GameData::player->coins, coins + 150);

    pilot.key(display::Key::Back);
    pilot.wait(1);
    EXPECT_FALSE(pilot.sees("+ 150"));
    EXPECT_TRUE(pilot.sees("STD_FREE")) << "The back key closes the offers alone";
    EXPECT_EQ(pilot::activeScreenID(), Screens::HOME_SCREEN);
}

TEST_F(Services, WithoutOffersTheWallSaysSoAndStillReachesItsGame)
{
    // Removes the lines that begin with a small letter, which empties the list of offers before
    // the server's first use.
    local.edit("services/offers.txt", "^[a-z].*\n", "");
    settleAtHome();
    // The pop-up appears once in every so many checks. The loop uses up all but the last: with an
    // interval of 3 it runs twice, and the third call, the one with a note, opens it.
    for (int check = 1; check < Config::getInt("SUGGEST_BUY_COINS_GAMES_INTERVAL"); ++check)
        BuyCoinsSuggestionPopUp::show({});
    BuyCoinsSuggestionPopUp::show(note("play"));
    look("not-enough-coins");
    pilot.tap("STD_FREE");
    pilot.until("OFFERWALL_NO_OFFERS");
    look("offer-wall-empty");
    // The message takes the pop-up's width less its inset.
    const auto message = pilot.find("OFFERWALL_NO_OFFERS");
    ASSERT_TRUE(message);
    EXPECT_NEAR(message->box.left(), 10_dp, 1);
    EXPECT_NEAR(message->box.width(), display::stage().width() - 20_dp, 1);
    // The callback waits until the player has left the offer wall, so the log is still empty here
    // and holds "play" after the tap on back.
    EXPECT_THAT(log, ElementsAre());
    pilot.tap(ButtonsTheme::BACK);
    EXPECT_THAT(log, ElementsAre("play"));
}

TEST_F(Services, APremiumPlayerIsLedToNoOffers)
{
    settleAtHome();
    // The flag is set on the device's player alone, after the home screen has loaded, and the
    // shops opened below read it from there.
    GameData::player->isPremium = true;
    Shops::showNotEnoughCoinsAlert(note("alert"));
    look("not-enough-coins-premium");
    EXPECT_FALSE(pilot.sees("STD_FREE"));
    pilot.tap(ButtonsTheme::CLOSE_BLUE);
    Shops::showCoinsShop(note("shop"));
    look("coins-shop-premium");
    EXPECT_FALSE(pilot.sees("STD_FREE"));
    pilot.tap(ButtonsTheme::CLOSE_ORANGE);
    EXPECT_THAT(log, ElementsAre("alert", "shop"));
}

TEST_F(Services, TheTicketsWindowDropsItsCountdownWhenTheLastTicketComesBack)
{
    settleAtHome();
    GameData::consumeTickets(1);
    Shops::showTicketsShop();
    pilot.until("TICKETS_WINDOW_MORE_IN");
    // The ticket comes back while the window is open: the countdown leaves, the window stays whole on the screen.
    pilot.waitFor("the countdown to leave", [this] { return !pilot.sees("TICKETS_WINDOW_MORE_IN"); });
    const QRectF close = pilot.find(ButtonsTheme::CLOSE_ORANGE).value().box;
    // The whole box of the close button must lie within the stage, not just a part that could
    // still be tapped.
    EXPECT_TRUE(QRectF({}, display::stage().size()).contains(close));
    pilot.tap(ButtonsTheme::CLOSE_ORANGE);
}

TEST_F(Services, TheCountdownFollowsTheCycles)
{
    settleAtHome();
    GameData::consumeTickets(9);
    const auto countdown = display::stage().add<TicketsWindowCountdown>();
    pilot.wait(10.5);
    // The figures fit a first cycle of 120 seconds and a next one of 180: 120 - 10.5 leaves 109.5,
    // shown as 109. After 120.5 seconds in all, the new cycle has 179.5 left, shown as 179.
    EXPECT_EQ(countdown->shownTime().count(), 109);
    pilot.wait(110);
    EXPECT_EQ(countdown->shownTime().count(), 179);
}

TEST_F(Services, RequestsReachTheInboxAndSharesTheOutbox)
{
    settleAtHome();
    Social::openFacebookSession({}, {});
    signInAsAlice();
    // The callback appends the ids of those invited, so the log tells whom the request reached:
    // "1002" is Bruno, whose inbox is read below.
    Social::sendFacebookInviteRequest([this](const QStringList& ids) { log << ids; });
    pilot.tap("Bruno Keita");
    look("kit-invite");
    pilot.tap(Phrase{"Send", "Envoyer"});
    pilot.wait(1);
    local.server->transact(
        [](server::Context& context) { EXPECT_EQ(server::social::inboxOf(context, "1002").size(), 1U); });

    const auto shareLink = [this] { Social::facebookFeed({"http://link", "Brivio", "I won!"}, {note("shared")}); };
    const auto button =
        display::stage().addChild(Social::getShareButton({shareLink, {}, note("message")}, "Spread it"));
    button->setPosition(200, 500);
    pilot.tap("Spread it");
    look("share-picker");
    EXPECT_FALSE(pilot.sees(ButtonsTheme::SOCIAL_EMAIL));
    EXPECT_TRUE(pilot.find(ButtonsTheme::SOCIAL_WHATSAPP).value().canBeTouched());
    pilot.tap(ButtonsTheme::SOCIAL_FACEBOOK);
    look("kit-composer");
    pilot.tap(Phrase{"Save to outbox", "Mettre dans la boîte d’envoi"});
    pilot.until("FB_LIKE_ALERT_BTN");
    look("like");
    EXPECT_THAT(log, ElementsAre("1002", "shared"));
    EXPECT_EQ(QDir(kits::SocialKit::outboxFolder()).entryList({"*-feed.txt"}).size(), 1);

    // The coins are read again just before the tap, so that the reward for the like is measured by
    // itself.
    const int coins = GameData::player->coins;
    pilot.tap("FB_LIKE_ALERT_BTN");
    pilot.until("FB_LIKE_ALERT_REWARD_TITLE");
    look("like-reward");
    EXPECT_EQ(GameData::player->coins, coins + Config::getInt("FB_COINS_FOR_LIKE"));
    EXPECT_THAT(sandbox.openedUrls, ElementsAre(WebServices::facebookPage()));
}

} // namespace

} // namespace brivio
