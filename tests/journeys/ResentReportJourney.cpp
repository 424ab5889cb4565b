#include "game/App.h"
#include "game/AppParams.h"
#include "game/backend/Config.h"
#include "game/controls/store/CoinsShop.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/event/AppEvent.h"
#include "game/model/ChatMessage.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/managers/TwoPlayersGameManager.h"
#include "game/service/AppService.h"
#include "game/service/ChatService.h"
#include "journeys/support/Holdings.h"
#include "journeys/support/Journey.h"

namespace brivio {

namespace {

using std::chrono_literals::operator""min;

/// How the line fails the first try of a report.
enum class Line {
    /// The server applies it and its answer is lost, and so is that of the first resend: the device tries a third
    /// time.
    AnswerLost,
    /// The connection closes before the answer, and the platform sends it again by itself.
    DeliveredTwice,
};

class ResentReport;

/// A report that the device stores until the server has taken it, with what it changes. Where the device keeps a
/// count of that effect, the two must agree; where it keeps none, the server's count grows by one.
struct Resent {
    const char* method;
    /// Makes the report on the device as the game makes it.
    std::function<void(ResentReport&)> make;
    std::function<int(ResentReport&)> onServer;
    std::function<int()> onDevice = {};
    /// What must stand on the server before the launch, if anything.
    std::function<void(ResentReport&)> before = {};
};

using Case = std::tuple<Resent, Line>;

void PrintTo(const Resent& report, std::ostream* out)
{
    *out << report.method;
}

void PrintTo(Line line, std::ostream* out)
{
    *out << (line == Line::AnswerLost ? "answer lost" : "delivered twice");
}

class ResentReport : public Journey, public testing::WithParamInterface<Case> {
public:
    [[nodiscard]] Holdings heldByAnn() { return heldOnServer(*local.server, ann->id); }

    std::optional<Caller> ann;
    std::optional<Caller> bob;
    QString gameId;
};

int coinsOnServer(ResentReport& journey)
{
    return journey.heldByAnn().coins;
}

int ticketsOnServer(ResentReport& journey)
{
    return journey.heldByAnn().tickets;
}

int coinsOnDevice()
{
    return heldOnDevice().coins;
}

int ticketsOnDevice()
{
    return heldOnDevice().tickets;
}

/// A reward that the device pays itself and reports, as the rewards whose screens the pilot cannot open do.
std::function<void(ResentReport&)> rewarded(const char* amountKey, void (*report)())
{
    return [=](ResentReport&) {
        GameData::addCoins(Config::getInt(amountKey));
        report();
    };
}

/// A heads-up that Ann opened against Bob and that Bob finished, its results still unseen by Ann.
void finishedGame(ResentReport& journey)
{
    const auto game =
        journey.ann->get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {journey.bob->id, "music"});
    journey.ann->play(game, 20);
    journey.bob->play(game, 50);
    journey.gameId = game->id;
}

/// The device's other stored reports set a flag or a state that a second try leaves as it is (a nudge, a give-up, a
/// given-up result seen, the tutorial finished, friends invited, a push device), or change nothing at the server (the
/// notices of jostled friends and of sent tickets). A finished turn sent again is in the ledger's journey.
const Resent reports[] = {
    {"GameService/shakeThemes", [](auto&) { App::dispatchEventWith(AppEvent::THEMES_SHAKED); }, coinsOnServer,
     coinsOnDevice},
    {"GameService/jostleQuestion", [](auto&) { App::dispatchEventWith(AppEvent::QUESTION_JOSTLED, 2); }, coinsOnServer,
     coinsOnDevice},
    {"AppService/giveCoinsAfterIncentivizedAd", [](auto&) { CoinsShop::giveFreeCoins(); }, coinsOnServer,
     coinsOnDevice},
    {"AppService/giveTicketsAfterIncentivizedAd", [](auto&) { TicketsWindow::giveTicketsForFree(); }, ticketsOnServer,
     ticketsOnDevice},
    {"AppService/giveRewardForSharingApp",
     rewarded("SHARE_POPUP_COINS_REWARD", [] { AppService::giveRewardForSharingApp(); }), coinsOnServer, coinsOnDevice},
    {"AppService/giveRewardForPeriodicFBRequest",
     rewarded("FB_PERIODIC_REQUEST_COINS_REWARD", [] { AppService::giveRewardForPeriodicFBRequest(); }), coinsOnServer,
     coinsOnDevice},
    {"AppService/giveBonusCoinsForLikingFb",
     rewarded("FB_COINS_FOR_LIKE", [] { AppService::giveBonusCoinsForLikingFb(); }), coinsOnServer, coinsOnDevice},
    {"AppService/giveBonusCoinsForRating",
     rewarded("APPRATER_COINS_FOR_RATING", [] { AppService::giveBonusCoinsForRating(AppParams::VERSION()); }),
     coinsOnServer, coinsOnDevice},
    {"AppService/gainTicketsFromFriends",
     [](ResentReport& journey) {
         GameData::addTickets(1);
         AppService::gainTicketsFromFriends({journey.bob->id});
     },
     ticketsOnServer, ticketsOnDevice},
    {"GameService/sawResults",
     [](ResentReport& journey) {
         const auto game =
             findFirst(HeadsUps::headsUps(), [&](const auto& each) { return each->id == journey.gameId; });
         ASSERT_TRUE(game) << "The device holds the finished game";
         TwoPlayersGameManager::sawResults(game);
     },
     coinsOnServer, coinsOnDevice, finishedGame},
    {"ChatService/sendMessage",
     [](ResentReport& journey) { ChatService::sendMessage(journey.bob->player(), "Hello", nullptr); },
     [](ResentReport& journey) {
         return static_cast<int>(
             journey.bob
                 ->list<ChatMessage>("ChatService/loadOldMessages", {journey.ann->id, runtime::Clock::now() + 1min})
                 .size());
     }},
};

TEST_P(ResentReport, IsAppliedOnceAndTheDeviceAgreesWithTheServer)
{
    const auto& [report, line] = GetParam();
    ann = signUpWithoutHints();
    bob = local.newPlayer("Bob");
    if (report.before)
        report.before(*this);
    arriveHome();
    const int onServer = report.onServer(*this);
    const int onDevice = report.onDevice ? report.onDevice() : 0;

    if (line == Line::AnswerLost)
        pilot.loseAnswers();
    else
        pilot.deliverTwice();
    report.make(*this);
    // A line that loses answers for a while loses those of the resends too: the third try is answered.
    const int lostTries = line == Line::AnswerLost ? 2 : 1;
    int tries = 0;
    pilot.waitFor("the report's tries", [&] {
        tries += static_cast<int>(takeMethods().count(report.method));
        return tries >= lostTries;
    });
    pilot.setOnline(true);
    pilot.wait(10);
    if (line == Line::AnswerLost) {
        EXPECT_TRUE(takeMethods().contains(report.method)) << "The report was sent again";
    }

    const int serverChange = report.onServer(*this) - onServer;
    if (report.onDevice) {
        EXPECT_NE(report.onDevice() - onDevice, 0) << "The device applied the report";
        EXPECT_EQ(serverChange, report.onDevice() - onDevice);
    } else {
        EXPECT_EQ(serverChange, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Journeys, ResentReport,
                         testing::Combine(testing::ValuesIn(reports),
                                          testing::Values(Line::AnswerLost, Line::DeliveredTwice)),
                         [](const auto& info) {
                             const std::string method = std::get<0>(info.param).method;
                             return method.substr(method.find('/') + 1)
                                 + (std::get<1>(info.param) == Line::AnswerLost ? "_AnswerLost" : "_DeliveredTwice");
                         });

} // namespace

} // namespace brivio
