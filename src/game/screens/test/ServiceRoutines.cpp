/*
 * Supplies a table of manual test routines for social sharing, tickets, adverts, backend calls,
 * pop ups, rating and crash reports. Running a routine prepares what it needs, often by replacing
 * GameData::player with a made-up player, and then usually puts buttons and widgets on the
 * TestScreen it is given. Most of the real calls happen later, inside the button handlers, so
 * anything a handler needs must be captured by value or held in a shared pointer. Results go
 * mostly to empty callbacks, as the tester judges by what appears on the device.
 */
#include "game/App.h"
#include "game/AppParams.h"
#include "game/ads/Ads.h"
#include "game/ads/natives/supersonic/SupersonicNativeAdsRequest.h"
#include "game/apprater/ApplicationRaterHandler.h"
#include "game/backend/Backend.h"
#include "game/backend/BackendRequest.h"
#include "game/controls/dialogs/HomeScreenPopUp.h"
#include "game/controls/player/AvatarFacebookPicture.h"
#include "game/controls/player/TicketsAssetDisplayer.h"
#include "game/controls/social/Share.h"
#include "game/controls/social/ticketrequest/helpers/TicketRequestHelpers.h"
#include "game/controls/social/ticketrequest/popups/FbReceiveTicketPopup.h"
#include "game/controls/social/ticketrequest/popups/FbTicketSelectors.h"
#include "game/controls/store/OfferWall.h"
#include "game/controls/store/Shops.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/controls/tickets/TicketsWindowCountdown.h"
#include "game/data/Account.h"
#include "game/data/Achievements.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/data/Tickets.h"
#include "game/errors/AppError.h"
#include "game/model/StatCriteria.h"
#include "game/model/TwoPlayersGame.h"
#include "game/notifhandler/HeadsUpNudgeScheduler.h"
#include "game/ogury/Ogury.h"
#include "game/request/RequestHandler.h"
#include "game/screens/test/TestData.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"
#include "game/settings/Deployment.h"
#include "game/social/Facebook.h"
#include "game/social/Social.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/LabelsTheme.h"
#include "platform/amf/Json.h"
#include "platform/display/Rendering.h"
#include "platform/kits/CrashReporter.h"
#include "platform/kits/RatingKit.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Memory.h"
#include "platform/ui/PopUps.h"

#include <QDateTime>

namespace brivio {

namespace {

const runtime::Logger logger{"TestScreen"};

// The developer's own social-network fixtures.
constexpr auto ASKED_FRIEND = "1002";
// Both ids also occur in the standard cast of the test data, where 1002 belongs to opponent1 and
// 1003 to opponent2.
constexpr auto GIVEN_FRIEND = "1003";
constexpr auto APP_REQUEST_ID = "1";
constexpr auto WEB_SITE = "http://www.brivio.example";
constexpr auto APP_LINK = "http://www.brivio.example/app";
constexpr auto SOCIAL_HANDLE = "@brivio";
constexpr int OGURY_RETRIES = 200;
constexpr int STRESS_REQUESTS = 100;
constexpr int TICKETS = 5;
constexpr double PICTURE_SIZE = 88;

void ignore() { }

// Drops the error without logging it, so a failed call that is given this handler leaves no
// message from this screen.
void ignoreError(const Ref<BackendError>&) { }

/// The social kit is not on every device: a button of a routine must not assume it.
Callback withFacebook(std::function<void()> call)
{
    // The support check runs at each press, not when the button is made, so the button is present
    // on every device and only logs a line where the kit is absent. The call is moved into the
    // returned callback, which owns it from then on.
    return [call = std::move(call)] {
        if (Facebook::isSupported())
            call();
        else
            logger.info("There is no social kit on this device.");
    };
}

// Captures the screen at the moment of the call. The handlers call it themselves when pressed,
// since a picture taken while the routine builds its buttons would show an earlier state.
QImage stageSnapshot()
{
    return display::screenshot();
}

void addFacebookButtons(TestScreen& screen)
{
    screen.addButton("Login", withFacebook([] { Social::openFacebookSession(ignore, ignoreError); }));
    screen.addButton("OpenWithRead", withFacebook([] {
                         Facebook::openSessionWithReadPerms({ignore, ignore, ignoreError});
                     }));
    for (const auto* label : {"HasSession", "HasValidSession", "CheckPerms"})
        screen.addButton(label, ignore);
    screen.addButton("LoadPerms", withFacebook([] { Facebook::loadPermissions(ignore, ignoreError); }));
    screen.addButton("ReauthWithPublish",
                     withFacebook([] { Facebook::reauthorizeWithPublishPerms([](bool) {}, ignoreError); }));
    screen.addButton("RequestNewPublishPerms",
                     withFacebook([] { Facebook::requestPublishPermissions(ignore, ignoreError); }));
    screen.addButton("LoadProfile", withFacebook([] { Facebook::loadProfile(ignore, ignoreError); }));
    screen.addButton("Logout", withFacebook([] { Facebook::closeSession(ignore); }));
    screen.addButton("Post photo",
                     withFacebook([] { Facebook::postPhoto("My message", stageSnapshot(), ignore, ignoreError); }));
}

void addRequestButtons(TestScreen& screen)
{
    // Builds the handler for one recipient and one action, and the request itself is put together
    // anew at each press. Both arguments are captured as bare pointers, so they must point to text
    // that outlives the button, as string constants do.
    const auto appRequest = [](const char* recipient, const char* actionType) {
        return withFacebook([=] {
            const AppRequest request{
                .title = "Title",
                .message = "Message",
                .data = "Data",
                .to = {recipient},
                .actionType = actionType,
                .objectId = TicketRequestHelper::TICKET_OBJECT_INSTANCE_ID(),
            };
            Facebook::appRequest(request, true, {[](const QStringList&) {}, ignore, ignoreError});
        });
    };
    screen.addButton("AppRequest askfor", appRequest(ASKED_FRIEND, AppRequest::ACTION_ASK_FOR));
    screen.addButton("AppRequest send", appRequest(GIVEN_FRIEND, AppRequest::ACTION_SEND));
    screen.addButton("get AppRequest", withFacebook([] {
                         Facebook::graphQuery(
                             {"/me/apprequests"}, [](const amf::Value&) {}, ignoreError);
                     }));
    screen.addButton("delete AppRequest", withFacebook([] {
                         Facebook::graphQuery(
                             {runtime::percentEncoded(APP_REQUEST_ID), GraphMethod::DELETE}, [](const amf::Value&) {},
                             ignoreError);
                     }));
    screen.addButton("Feed", withFacebook([] {
                         Facebook::feed(
                             {.link = APP_LINK, .name = "Name", .caption = "Caption", .description = "Description"},
                             {ignore, ignore, ignoreError});
                     }));
}

// Adds six buttons with the same label, which can be told apart only by position. The first three
// share a picture and the last three do not, while index % 3 picks the text. Index 1 shares the
// web address with a picture, and index 4 shares the same address with an empty image.
void addGenericShares(TestScreen& screen)
{
    const QString texts[] = {QString("Texte et lien : ") + WEB_SITE, WEB_SITE, "Texte"};
    for (int index = 0; index < 6; ++index) {
        const bool withImage = index < 3;
        const QString text = texts[index % 3];
        auto* button = screen.addButton("GenericShare", {}).get();
        // The handler is attached after creation because it needs the button's own position. It
        // holds a plain pointer, as a counted reference stored in the button's own handler would
        // keep the button alive for good. The point is the middle of the top edge: a width of 200
        // gives (100, 0) before the conversion to global coordinates.
        button->onTriggered(button, [button, text, withImage] {
            const QPointF top = button->localToGlobal({button->width() / 2, 0});
            Social::share({"Subject", text, withImage ? stageSnapshot() : QImage(), top}, ignore);
        });
    }
}

void testSocial(TestScreen& screen)
{
    screen.addChild(Share::getShareAppButton(true));
    addFacebookButtons(screen);
    const ShareHandlers handlers{
        .onShareWithFacebook =
            [] {
                Social::facebookFeed({.link = APP_LINK,
                                      .name = "Name",
                                      .caption = "Caption",
                                      .description = "Description",
                                      .systemFlowMessage = "SystemFlowMessage"},
                                     {ignore, ignore, ignoreError});
            },
        .onShareWithTwitter =
            [] {
                Social::tweet(QString("Je joue à Brivio, rejoins-moi ! %1").arg(SOCIAL_HANDLE), stageSnapshot(),
                              {ignore, ignore, ignoreError});
            },
    };
    screen.addChild(Social::getShareButton(handlers, "Partage !"));
    addRequestButtons(screen);
    addGenericShares(screen);
    screen.addButton("Tweet", [] { Social::tweet("Message", App::drawToBitmapData(), {ignore, ignore, ignoreError}); });
}

void testShareResult(TestScreen& screen)
{
    const testdata::Cast cast = testdata::shareCast();
    // The current player is the same object as the first member of the cast, so the games
    // generated below contain the current player and not just a copy with the same id.
    GameData::player = cast.front();
    screen.addButton("Login With FB", withFacebook([] { Social::openFacebookSession({}, {}); }));
    // Remembers the share button shown last. The outer shared pointer gives both handlers the same
    // slot, so either one can replace what the other has shown. The inner weak pointer does not
    // keep the button alive, and it locks to null before the first press or once the button is
    // gone.
    const auto shown = std::make_shared<std::weak_ptr<ui::Button>>();
    const auto showButton = [&screen, shown](const Ref<Game>& game) {
        // The button sits inside a group made for it, so the parent is disposed of to remove both.
        // Without this step each press would leave another share button on the screen.
        if (const auto previous = shown->lock())
            previous->parent() ? previous->parent()->dispose() : previous->dispose();
        // One draw settles both the label and the style, so the small style comes without text and
        // the default style with it. Each form has about an even chance.
        const bool isSmall = testdata::drawsAbove(0.5);
        const auto button =
            Share::getShareResultButton(game,
                                        {.onSuccess = ignore,
                                         .label = isSmall ? QString() : QString("Partage !"),
                                         .style = isSmall ? QString(ButtonsTheme::SHARE_RESULT) : QString()});
        *shown = button;
        screen.addChild(ControlFactory::getHGroup({button}, {.horizontalAlign = Align::Center}, Clip::Off));
    };
    screen.addButton("Show 2P share button", [showButton, cast] { showButton(testdata::genHeadsUp(cast)); });
    screen.addButton("Show Tournament share button",
                     [showButton, cast] { showButton(testdata::genTwoPlayersRound(cast)); });
}

// Tickets::updatePlayer() receives no argument, so the new player has to be in GameData::player
// before it is called. Calling it first would leave the update working with the player who was
// current before.
void makeTicketPlayerCurrent(int tickets)
{
    GameData::player = testdata::fakeTicketPlayer(tickets);
    Tickets::updatePlayer();
}

void testSendTicketsPopup(TestScreen& screen)
{
    makeTicketPlayerCurrent(TICKETS);
    // The ids are collected once, while the routine runs, and each window button keeps its own
    // copy. A press therefore shows the friends known at that time, whatever has been loaded
    // since.
    QStringList friendIds;
    for (const amf::Value fbFriend : Friends::fbFriends())
        friendIds << amf::textOf(fbFriend["id"]);

    // The friends are refreshed from the success callback of the login, so the refresh is not
    // started before a session has been opened.
    screen.addButton(
        "Login", withFacebook([] { Social::openFacebookSession([] { Friends::updateFbFriends({}, {}, {}); }, {}); }));
    screen.addButton("Show send tickets window", [friendIds] {
        ui::PopUps::add(make<FbSendTicketPopup>(
            friendIds, [](const QStringList&) {}, ignore));
    });
    screen.addButton("Show ask tickets window", [friendIds] {
        ui::PopUps::add(make<FbAskTicketPopup>(
            friendIds, [](const QStringList&) {}, ignore));
    });
    screen.addButton("Show receive tickets window", [friendIds] {
        ui::PopUps::add(make<FbReceiveTicketPopup>(
            friendIds, [](const QStringList&) {}, [](const QString&, const Callback&) {},
            [](const QStringList&, const QStringList&) {}));
    });
    screen.addButton("Show StorePanelPopUp", [] { Shops::showCoinsShop(); });
    screen.addButton("Show tickets window", [] { TicketsWindow::show(0); });

    // This player has nothing but a Facebook id, here 1001 from the first member of the standard
    // cast, so the picture can be found only through that id.
    auto pictureFriend = make<Player>();
    pictureFriend->fbID = testdata::standardCast().front()->fbID;
    screen.addChild(ControlFactory::getHGroup({make<AvatarFacebookPicture>(pictureFriend, QString(), PICTURE_SIZE)}));
    for (const auto& [label, style] :
         {std::pair("Tous", ButtonsTheme::CHECK_ALL), std::pair("", ButtonsTheme::CHECKBOX)})
        screen.addChild(ControlFactory::getToggleButton(label, style))->setToggle(true);
}

void addConsumeButton(TestScreen& screen)
{
    screen.addButton("Consume", [] { GameData::consumeTickets(1); });
}

// The ticket player is made current before the two widgets are added, so they are created with
// five tickets on the account. Each press of the consume button then asks for one ticket to be
// spent.
void testTicketsCountdown(TestScreen& screen)
{
    makeTicketPlayerCurrent(TICKETS);
    screen.add<TicketsAssetDisplayer>();
    screen.add<TicketsWindowCountdown>()->updateRegenCycle();
    addConsumeButton(screen);
}

void testTicketsWindow(TestScreen& screen)
{
    makeTicketPlayerCurrent(TICKETS);
    screen.add<TicketsAssetDisplayer>();
    addConsumeButton(screen);
    screen.addButton("Show tickets window", [] { TicketsWindow::show(0); });
}

void requestSupersonicAds()
{
    const SupersonicDevice device{
        .os = SupersonicNativeAdsRequest::OS_IOS,
        .osVersion = "8.0",
        .identifiers = {.appleIDFA = "123"},
        .model = "iPhone 5s",
        .language = "fr",
        .cluster = "fr",
    };
    // QDateTime takes the date as local time here, so the milliseconds sent depend on the time
    // zone of the device. On a device set to UTC the value is 1289347200000.
    const QDateTime created(QDate(2010, 11, 10), QTime(0, 0));
    const SupersonicUser user{
        .id = "myUser",
        .createdAt = Date(std::chrono::milliseconds(created.toMSecsSinceEpoch())),
        .gender = "male",
    };
    SupersonicNativeAdsRequest(Deployment::current().testOfferWallKey, device, user, 20)
        .send([](const NativeAds& ads) { logger.info("{0} offers.", ads.size()); },
              [](const QString& reason) { logger.info("No offers: {0}", reason); });
}

void testSupersonicAds(TestScreen& screen)
{
    GameData::player = testdata::fakeTicketPlayer();
    screen.addButton("Request Supersonic ad", requestSupersonicAds);
    screen.addButton("Offer wall", [] { OfferWall::showCoinsOfferwall(); });
}

void testAdColony(TestScreen& screen)
{
    // The advert gate reads the current player's progress.
    GameData::player = testdata::standardCast().front();
    Achievements::cacheProgress(make<PlayerStatCriteriaProgress>(StatCriteria::PLAY_TURNS, "", 10));
    // Showing is started from the callback of the fetch. Moving the second call out of it would
    // ask for a video before the fetch has reported back.
    screen.addButton("Load video",
                     [] { Ads::fetchNextIncentiveInterstitial([] { Ads::showIncentiveInterstitial(ignore); }); });
}

// Asks for an advert and calls itself again from the second callback until the counter is used up.
// The comparison comes before the increment, so counts 0 to 199 each allow another attempt: after
// the first call there are at most 200 more, 201 in all. The counter is shared because each
// attempt outlives the function call that started it.
void serveOgury(const std::shared_ptr<int>& retries)
{
    Ogury::serveAd(ignore, [retries] {
        if ((*retries)++ < OGURY_RETRIES)
            serveOgury(retries);
    });
}

void testOgury(TestScreen& screen)
{
    // One counter serves all presses of the button, and each press sets it back to zero. A press
    // during a running series therefore gives that series its full number of retries again.
    const auto retries = std::make_shared<int>(0);
    screen.addButton("Start Ogury", [] { Ogury::start(); });
    screen.addButton("Serve Ad", [retries] {
        *retries = 0;
        serveOgury(retries);
    });
}

// Sends 100 identical requests in a row without using the answer of one before sending the next. A
// null answer is accepted, but any other answer must convert to a TwoPlayersGame, or the check
// throws. Without a signed-in player nothing is sent.
void stressQuickGames()
{
    if (!GameData::isSignedIn())
        return logger.info("Nobody is signed in.");
    for (int count = 0; count < STRESS_REQUESTS; ++count) {
        const RemoteCall call{
            .service = "HeadsUpService",
            .remoteMethodName = "getQuickGame",
            .callerId = Backend::userId(),
            .checkResult =
                [](const amf::Value& answer) {
                    if (!answer.isNull() && !answer.record<TwoPlayersGame>())
                        throw amf::Error("a two-player game");
                },
        };
        std::make_shared<BackendRequest>(
            call, std::make_unique<RequestHandler>([](const amf::Value&) {}, AppError::getHandler()))
            ->send();
    }
}

// The stress button is added only from the login callback, so the screen stays without it until
// the test account is signed in. A build whose settings hold no test login stops here with a log
// line and makes no login call.
void testBackendStress(TestScreen& screen)
{
    const Deployment& settings = Deployment::current();
    if (settings.testLogin.isEmpty())
        return logger.info("This build has no test account.");
    const auto onLogin = [&screen] { screen.addButton("Test quick games", stressQuickGames); };
    Account::login(settings.testLogin, settings.testPassword, onLogin, {});
}

/// Each dummy wants to come up once.
HomeScreenPopUp dummyPopUp(const char* type, int minNoPopUpDisplayBefore, int priority)
{
    // The flag lives behind a shared pointer so that all copies of the pop up, and of its updater,
    // use the same one. std::exchange returns the old value while storing false: the first query
    // gives true and every later one false.
    const auto isDue = std::make_shared<bool>(true);
    return {
        .type = type,
        .displayConditionsUpdater = [isDue] { return std::exchange(*isDue, false); },
        .displayer = [](const Callback&) {},
        .priority = priority,
        .minNoPopUpDisplayBefore = minNoPopUpDisplayBefore,
    };
}

void testHomeScreenPopUps(TestScreen& screen)
{
    // The set covers the two ordering values separately. Types "1" and "2" differ only in
    // priority, as do "4" and "5", while "3" and "4" differ only in minNoPopUpDisplayBefore, with
    // 2 against 3.
    const HomeScreenPopUp dummies[] = {
        dummyPopUp("1", 0, 0), dummyPopUp("2", 0, 10), dummyPopUp("3", 2, 0),
        dummyPopUp("4", 3, 0), dummyPopUp("5", 3, 10),
    };
    std::ranges::for_each(dummies, HomeScreenPopUp::registerKind);
    screen.addButton("Display next pop up", [] { HomeScreenPopUp::displayNext({}); });
}

// Unlike most routines here, this one adds nothing to the screen and acts as soon as it is run. It
// hands two opponents and the numbers 1 to 11 to the scheduler.
void testHeadsUpScheduler(TestScreen&)
{
    const RefList<Player> opponents{testdata::madeUpPlayer("nudge0", "Player 0"),
                                    testdata::madeUpPlayer("nudge1", "Player 1")};
    HeadsUpNudgeScheduler(opponents, std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}).scheduleAll();
}

void testAppRater(TestScreen& screen)
{
    const auto label = ControlFactory::getLabel({}, LabelsTheme::PLAY_SCREEN_QUESTION);
    // Reads the rating conditions anew on each call and writes them to the label. It runs only
    // after one of the two buttons is pressed, so the label is empty at first.
    const auto update = [label] {
        const bool hasMet = kits::RatingKit::instance().hasMetConditions();
        label->setText(QString("Has met conditions : ") + (hasMet ? "true" : "false"));
    };
    const auto significant = screen.addButton("Significant event", {});
    const auto reset = screen.addButton("Reset", [update] {
        kits::RatingKit::instance().reset();
        update();
    });
    reset->setVisible(false);
    screen.addChild(label);
    // Attached last because it needs the reset button, which has to exist first. The event is
    // registered before the label is refreshed, so the text already takes it into account. The
    // reset button stays hidden until this first event.
    significant->onTriggered(significant.get(), [update, reset = reset.get()] {
        ApplicationRaterHandler::registerSignificantEvent();
        update();
        reset->setVisible(true);
    });
}

void testCrashReporter(TestScreen& screen)
{
    // The crash button does not set these values itself, so press this one first if the report is
    // to carry them.
    screen.addButton("Set person", [] {
        kits::CrashReporter::setUserIdentifier("FakeID");
        kits::CrashReporter::setCustomValue("Player name", "Fake name");
        kits::CrashReporter::setCustomValue("Player email", "Fake email");
    });
    screen.addButton("Crash", [] { kits::CrashReporter::crash(); });
}

// Offers two kinds of failure: a C++ exception, which a handler further up can still catch, and a
// crash raised through the crash reporter.
void testErrorsReport(TestScreen& screen)
{
    // An access to an absent object, raised as the error that it is rather than left undefined.
    screen.addButton("Crash the runtime", [] {
        const Ref<Player> absent;
        if (!absent)
            throw Error("Cannot access a property of a null object reference.");
    });
    screen.addButton("Native crash", [] { kits::CrashReporter::crash(); });
}

void testMemory(TestScreen& screen)
{
    screen.addButton("Sound", ignore);
    screen.addButton("GC", [] { runtime::Memory::releaseUnused(); });
}

} // namespace

// The names are what allTestRoutines() passes on with the functions. A routine is stored as a
// plain function pointer, so it cannot carry captured state of its own, and whatever its buttons
// must remember is created while it runs. A new routine needs an entry here to be part of the
// table.
TestRoutines serviceRoutines()
{
    return {
        {"testSocial", testSocial},
        {"testShareResult", testShareResult},
        {"testSendTicketsPopup", testSendTicketsPopup},
        {"testTicketsCountdown", testTicketsCountdown},
        {"testTicketsWindow", testTicketsWindow},
        {"testSupersonicAds", testSupersonicAds},
        {"testAdColony", testAdColony},
        {"testOgury", testOgury},
        {"testBackendStress", testBackendStress},
        {"testHomeScreenPopUps", testHomeScreenPopUps},
        {"testHeadsUpScheduler", testHeadsUpScheduler},
        {"testAppRater", testAppRater},
        {"testCrashReporter", testCrashReporter},
        {"testErrorsReport", testErrorsReport},
        {"testMemory", testMemory},
    };
}

} // namespace brivio
