#include "game/data/GameData.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "server/Server.h"

#include <random>

namespace brivio {

namespace {

/// How one launch of the device ends.
enum class Ending { Quit, Killed, KilledOffline, KilledWithAnswersLost, QuitWithAnswersLost };

/// Heads-ups that a rival opens and the device plays, with launches killed at random and answers lost on the way.
class Ledger : public Journey {
protected:
    static constexpr int GAMES = 12;

    struct Played {
        Caller rival;
        QString gameId;
        bool isTurnFinished = false;
    };

    Played openGame()
    {
        Caller rival = local.newPlayer(QString("Rival%1").arg(played_.size() + 1));
        const auto game = rival.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann->id, "music"});
        rival.play(game, 50);
        return {rival, game->id};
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

    [[nodiscard]] static bool hasPlayed(const Played& played)
    {
        const auto games = played.rival.list<HeadsUpGame>("HeadsUpService/getUpdates", {amf::Value()});
        const auto game = findFirst(games, [&](const auto& each) { return each->id == played.gameId; });
        return game && game->turns.size() >= 2;
    }

    std::optional<Caller> ann;
    std::vector<Played> played_;
};

TEST_F(Ledger, KilledAndCutOffLaunchesLoseNoFinishedTurnAndAgreeWithTheServer)
{
    ann = signUp();
    local.server->setPremium("Ann", true);
    std::mt19937 random(11);
    for (int game = 0; game < GAMES; ++game) {
        Played played = openGame();
        const int answers = static_cast<int>(random() % 9);
        const auto ending = static_cast<Ending>(random() % 5);
        played.isTurnFinished = answers >= 6;
        played_.push_back(played);
        earlierLaunch(launchPlaying(played.rival.player()->uniqueUsername, answers, ending), std::chrono::minutes(1));
    }

    launch();
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(10);
    int finished = 0;
    for (const Played& played : played_) {
        finished += played.isTurnFinished ? 1 : 0;
        if (played.isTurnFinished) {
            EXPECT_TRUE(hasPlayed(played)) << played.rival.player()->uniqueUsername.toStdString();
        }
    }
    EXPECT_GT(finished, 0);
    const Ref<Player> onServer = ann->player();
    const QJsonObject seen = pilot.look();
    EXPECT_EQ(seen["coins"].toInt(), onServer->coins);
    EXPECT_EQ(seen["rating"].toInt(), onServer->eloRating);
    EXPECT_EQ(GameData::player->tickets, onServer->tickets);
}

} // namespace

} // namespace brivio
