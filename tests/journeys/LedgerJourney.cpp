#include "game/AppParams.h"
#include "game/data/GameData.h"
#include "game/model/ChatMessage.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Holdings.h"
#include "journeys/support/Journey.h"
#include "platform/runtime/LocalStore.h"
#include "server/Context.h"
#include "server/Server.h"
#include "server/store/Ledger.h"

#include <random>

namespace brivio {

namespace {

using std::chrono_literals::operator""min;

/// How one launch of the device ends.
enum class Ending { Quit, Killed, KilledOffline, KilledWithAnswersLost, QuitWithAnswersLost };

/// Heads-ups that a rival opens and the device plays, with launches killed at random and answers lost on the way.
class Ledger : public Journey {
protected:
    static constexpr int GAMES = 12;

    struct Played {
        Caller rival;
        QString gameId;
        /// The player's turn as the device finished it, the last time that a launch left it on the device.
        Ref<Turn> finishedOnDevice;
        /// The launch played all of it and saw its summary.
        bool wasSeenFinished = false;
    };

    Played openGame()
    {
        Caller rival = local.newPlayer(QString("Rival%1").arg(played_.size() + 1));
        const auto game = rival.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann->id, "music"});
        rival.play(game, 50);
        return {.rival = rival, .gameId = game->id};
    }

    /// Plays so many answers of the game against that rival, and the whole turn from six on.
    static QStringList launchPlaying(const QString& rival, int answers, Ending ending)
    {
        // Earlier series wait for the player's theme, and may stand above the new game: its row is found by name.
        QStringList commands{"until Screens.HomeScreen", "wait 2", QString("until ") + ButtonsTheme::HOME_PLAY,
                             "row " + rival};
        if (ending == Ending::KilledOffline)
            commands << "offline";
        const bool losesAnswers = ending == Ending::KilledWithAnswersLost || ending == Ending::QuitWithAnswersLost;
        for (int i = 0; i < std::min(answers, 6); ++i) {
            // The server hears the end of the turn, the device never learns it, and tries again later.
            if (losesAnswers && i == 5)
                commands << "flaky";
            commands << "answer right";
        }
        if (answers >= 6)
            commands << "until Screens.HeadsUpTurnSummaryScreen";
        if (ending != Ending::Quit && ending != Ending::QuitWithAnswersLost)
            commands << "kill";
        return commands;
    }

    /// What the device's storage holds of the player's turn in that game, once it has ended: in the games, or among
    /// the turns that it has still to send.
    [[nodiscard]] Ref<Turn> finishedOnDevice(const QString& gameId) const
    {
        const QString key = QString("_$PID$_") + ann->id;
        for (const auto& game : amf::fromValue<RefList<HeadsUpGame>>(
                 runtime::LocalStore::load("HeadsUpGames").get("$HeadsUpGames" + key))) {
            const Ref<Turn> turn = game->id == gameId ? game->getTurn(ann->player()) : nullptr;
            if (turn && turn->isFinished())
                return turn;
        }
        return nullptr;
    }

    /// The game as the server holds it.
    [[nodiscard]] static Ref<HeadsUpGame> onServer(const Played& played)
    {
        const auto games = played.rival.list<HeadsUpGame>("HeadsUpService/getUpdates", {amf::Value()});
        return findFirst(games, [&](const auto& each) { return each->id == played.gameId; });
    }

    /// Whether the server holds the turn that the device finished, with the same answers.
    void expectKept(const Played& played) const
    {
        const std::string rival = played.rival.player()->uniqueUsername.toStdString();
        const auto game = onServer(played);
        const Ref<Turn> kept = game ? game->getTurn(ann->player()) : nullptr;
        ASSERT_TRUE(kept && kept->isFinished()) << "The turn against " << rival << " is lost";
        if (played.finishedOnDevice) {
            EXPECT_EQ(kept->answerTypes, played.finishedOnDevice->answerTypes) << rival;
        }
        EXPECT_EQ(kept->answerTypes, QStringList(6, "C")) << rival;
    }

    std::optional<Caller> ann;
    std::vector<Played> played_;
};

TEST_F(Ledger, KilledAndCutOffLaunchesLoseNoFinishedTurnAndAgreeWithTheServer)
{
    ann = signUp();
    local.server->setPremium("Ann", true);
    // Above the cap, no ticket comes back by itself: whatever changes them, a turn did.
    local.server->transact([this](server::Context& context) {
        server::Ledger ledger(context, ann->id);
        ledger.addTickets(20);
        ledger.save();
    });
    const Holdings start = heldOnServer(*local.server, ann->id);
    std::mt19937 random(11);
    for (int game = 0; game < GAMES; ++game) {
        Played played = openGame();
        const int answers = static_cast<int>(random() % 9);
        const auto ending = static_cast<Ending>(random() % 5);
        played.wasSeenFinished = answers >= 6;
        earlierLaunch(launchPlaying(played.rival.player()->uniqueUsername, answers, ending), std::chrono::minutes(1));
        played.finishedOnDevice = finishedOnDevice(played.gameId);
        played_.push_back(played);
    }

    launch();
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(10);
    int finished = 0;
    int earned = 0;
    int fees = 0;
    for (const Played& played : played_) {
        if (played.wasSeenFinished || played.finishedOnDevice) {
            ++finished;
            expectKept(played);
        }
        // Each finished turn pays its ticket, and each finished game its coins, once.
        if (const auto game = onServer(played); game && game->isFinished()) {
            earned += GameData::getPlayerEarnedCoinsForGame(ann->player(), game);
            fees += game->getFee();
        }
    }
    EXPECT_GT(finished, 0);
    const Holdings held = heldOnServer(*local.server, ann->id);
    EXPECT_EQ(held.coins, start.coins + earned);
    EXPECT_EQ(held.tickets, start.tickets - fees);
    EXPECT_EQ(heldOnDevice(), held) << heldOnDevice().toText().toStdString();
}

/// A report that reaches the server and whose answer is lost is sent again, and so is one that a killed launch left
/// unanswered, or that the network itself delivered twice. Each try carries the id that the report was made with, and
/// the server applies the report once. A second report of the same, made anew, is another matter.
struct Repeat {
    const char* method;
    std::function<amf::Array(const server::test::Caller& other)> arguments;
    /// A new report of the same counts too, unless it names what it reports: a version, a flag set once.
    bool countsAgain;
};

void PrintTo(const Repeat& repeat, std::ostream* out)
{
    *out << repeat.method;
}

class RepeatedReport : public Journey, public testing::WithParamInterface<Repeat> { };

TEST_P(RepeatedReport, IsAppliedOnceHoweverOftenItIsTried)
{
    const Repeat& repeat = GetParam();
    const Caller ann = local.newPlayer("Ann");
    const Caller bob = local.newPlayer("Bob");
    const amf::Array arguments = repeat.arguments(bob);
    const auto held = [&] { return heldOnServer(*local.server, ann.id); };
    const Holdings before = held();
    const Caller report = ann.trying("first report");
    const amf::Value answer = report.succeed(repeat.method, arguments);
    const Holdings once = held();
    ASSERT_TRUE(once != before) << "The report changes something";
    EXPECT_EQ(report.call(repeat.method, arguments).toString(), answer.toString()) << "Answered as the first time";
    EXPECT_EQ(held(), once) << held().toText().toStdString();
    ann.trying("second report").succeed(repeat.method, arguments);
    EXPECT_EQ(held() != once, repeat.countsAgain) << held().toText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Journeys, RepeatedReport,
    testing::Values(Repeat{"GameService/shakeThemes", [](const auto&) { return amf::Array{}; }, true},
                    Repeat{"GameService/jostleQuestion", [](const auto&) { return amf::Array{2}; }, true},
                    Repeat{"AppService/giveRewardForPeriodicFBRequest", [](const auto&) { return amf::Array{}; }, true},
                    Repeat{"AppService/giveRewardForSharingApp", [](const auto&) { return amf::Array{}; }, true},
                    Repeat{"AppService/giveCoinsAfterIncentivizedAd", [](const auto&) { return amf::Array{}; }, true},
                    Repeat{"AppService/giveTicketsAfterIncentivizedAd", [](const auto&) { return amf::Array{}; }, true},
                    Repeat{"AppService/gainTicketsFromFriends",
                           [](const auto& other) { return amf::Array{amf::Array{other.id}}; }, true},
                    Repeat{"AppService/giveBonusCoinsForRating",
                           [](const auto&) { return amf::Array{AppParams::VERSION()}; }, false},
                    Repeat{"AppService/giveBonusCoinsForLikingFb", [](const auto&) { return amf::Array{}; }, false}),
    [](const auto& info) {
        return std::string(info.param.method).substr(std::string(info.param.method).find('/') + 1);
    });

TEST_F(Ledger, AResentMessageReachesTheOpponentOnce)
{
    const Caller player = local.newPlayer("Ann");
    const Caller opponent = local.newPlayer("Bob");
    const auto game = player.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {opponent.id, "music"});
    player.play(game, 50);
    const QString turnId = game->turns.at(0)->id;
    for (int sent = 0; sent < 2; ++sent) {
        player.trying("on the turn").succeed("ChatService/sendMessage", {opponent.id, "Your move", turnId});
        player.trying("on no turn").succeed("ChatService/sendMessage", {opponent.id, "Hello", amf::Value()});
    }
    player.trying("said again").succeed("ChatService/sendMessage", {opponent.id, "Hello", amf::Value()});
    QStringList received;
    for (const auto& message :
         opponent.list<ChatMessage>("ChatService/loadOldMessages", {player.id, runtime::Clock::now() + 1min}))
        received << message->content;
    EXPECT_THAT(received, testing::UnorderedElementsAre("Your move", "Hello", "Hello"));
}

TEST_F(Ledger, AnotherPlayerCannotReplayAReportOfTheirs)
{
    const Caller ann = local.newPlayer("Ann");
    const Caller bob = local.newPlayer("Bob");
    const auto held = [&](const Caller& caller) { return heldOnServer(*local.server, caller.id); };
    ann.trying("shake").succeed("GameService/shakeThemes");
    const Holdings before = held(bob);
    bob.trying("shake").succeed("GameService/shakeThemes");
    EXPECT_NE(held(bob), before) << "Ids are the caller's own";
    EXPECT_EQ(ann.trying(QString(65, 'x')).refusal("GameService/shakeThemes"),
              BackendError::INVALID_REQUEST_PARAMETERS);
}

TEST_F(Ledger, AGiveUpResentAfterTheOpponentBeganANewSeriesGivesUpTheNewOne)
{
    const Caller player = local.newPlayer("Ann");
    const Caller opponent = local.newPlayer("Bob");
    const auto first = player.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {opponent.id, "music"});
    player.play(first, 50);
    player.succeed("HeadsUpService/giveUpGame", {opponent.id});
    const auto next = opponent.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {player.id, "music"});
    ASSERT_NE(next->id, first->id);

    // The give-up names the opponent, not the game: the resend cannot be told from giving up the new series.
    player.succeed("HeadsUpService/giveUpGame", {opponent.id});
    const auto games = opponent.list<HeadsUpGame>("HeadsUpService/getUpdates", {amf::Value()});
    const auto shown = findFirst(games, [&](const auto& each) { return each->id == next->id; });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isGivenUp());
}

TEST_F(Ledger, AGameForAnyoneAskedForAgainIsTheSameUntilItsQuestionsAreFetched)
{
    const Caller player = local.newPlayer("Ann");
    const auto open = [&](const QString& themeId) {
        return player.get<HeadsUpGame>("HeadsUpService/createQuickGame", {themeId})->id;
    };
    const QString first = open("music");
    EXPECT_EQ(open("music"), first) << "The answer was lost, and the device asks again";
    EXPECT_NE(open("movies"), first);
    player.succeed("GameService/getGameplayData", {first, 0});
    EXPECT_NE(open("music"), first) << "The device has begun that game";
}

TEST_F(Ledger, AShakeWhoseAnswerIsLostIsPaidOnceOnTheDeviceAndOnTheServer)
{
    const Caller player = signUpWithoutHints();
    arriveHome();
    const int start = player.player()->coins;
    pilot.tap(ButtonsTheme::HOME_PLAY);
    pilot.until(Screens::HEADS_UP_THEME_PICKER_SCREEN);
    pilot.wait(1);
    pilot.loseAnswers();
    pilot.tap(ButtonsTheme::SHAKE_THEMES);
    pilot.waitFor("the shake's report", [&] { return takeMethods().contains("GameService/shakeThemes"); });
    pilot.setOnline(true);
    pilot.wait(10);
    EXPECT_TRUE(takeMethods().contains("GameService/shakeThemes")) << "The report was sent again";
    const int price = GameData::getShakeThemePrice();
    EXPECT_EQ(GameData::requirePlayer().coins, start - price);
    EXPECT_EQ(player.player()->coins, start - price) << "The resend is the same shake";

    bool isUpdated = false;
    GameData::loadAppUpdate([&] { isUpdated = true; });
    pilot.waitFor("the update", [&] { return isUpdated; });
    EXPECT_EQ(GameData::requirePlayer().coins, start - price);
}

TEST_F(Ledger, AShakeAndAJostleThatTheNetworkDeliversTwiceArePaidOnce)
{
    const Caller player = signUpWithoutHints();
    arriveHome();
    const int start = player.player()->coins;
    pilot.deliverTwice();
    pilot.tap(ButtonsTheme::HOME_PLAY);
    pilot.until(Screens::HEADS_UP_THEME_PICKER_SCREEN);
    pilot.wait(1);
    pilot.tap(ButtonsTheme::SHAKE_THEMES);
    pilot.wait(2);
    pilot.pickFreeTheme();
    pilot.until(Screens::HEADS_UP_PLAY_SCREEN);
    pilot.tap(ButtonsTheme::PLAY_JOKER);
    const QStringList sent = takeMethods();
    ASSERT_TRUE(sent.contains("GameService/jostleQuestion"));
    const int jostled = GameData::requirePlayer().coins;
    pilot.setOnline(true);
    pilot.until(Screens::HEADS_UP_TURN_SUMMARY_SCREEN);
    EXPECT_LT(jostled, start - GameData::getShakeThemePrice()) << "The jostle was paid on the device";
    EXPECT_EQ(player.player()->coins, GameData::requirePlayer().coins);
}

} // namespace

} // namespace brivio
