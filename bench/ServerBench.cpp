/*
 * Compares how long the server takes over the home screen's calls for one player in a small and in
 * a large database. Each database has its own local server and is filled in one transaction. The
 * measured player's own games and friends are equally many in both, so a difference in time comes
 * from the size of the tables around them.
 */
#include "Figure.h"
#include "server/store/Accounts.h"
#include "server/store/Games.h"
#include "server/support/LocalServer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brivio;
using namespace brivio::server;
using server::test::Caller;
using server::test::LocalServer;

constexpr int gamesPerPlayer = 10;
constexpr int openPercentage = 4;

/// A finished heads-up or challenge, or an open challenge.
void addGame(Context& context, int number, const QString& firstId, const QString& secondId)
{
    // Drawn on the first call only, so every game in both databases has the same questions.
    static const auto questionIds = context.content.questions.draw(context.dice, {"music"}, {1, 2, 3}, {});
    // Games 0 to 3 of each hundred are open. Numbers 0 to 3 belong to the measured player, who
    // thus has four open challenges whatever the size. Of the rest, odd numbers are challenges and
    // even ones heads-ups.
    const bool isOpen = number % 100 < openPercentage;
    GameRow game = games::create(context, isOpen || number % 2 ? Mode::Challenge : Mode::HeadsUp, firstId);
    game.themeId = "music";
    game.questionIds = questionIds;
    if (isOpen) {
        game.isOpen = true;
        game.dueAt = game.overdueAt = context.now() + std::chrono::days(3);
    } else {
        // An open challenge skips this and has no second player yet, though the two still become
        // friends below.
        games::addPlayer(context, game, secondId);
        game.finishedAt = context.now();
        game.winner = 0;
        game.loser = 1;
    }
    const std::vector<Date> times(4, context.now());
    for (TurnRow& turn : game.turns)
        turn.record({times, times, {"C", "C", "C", "C"}, {3, 6, 9, 12}, context.now()});
    games::publish(context, game);
    accounts::addFriend(context, firstId, secondId);
}

/// Every player gets the same number of games and friends, however many players there are.
void populate(Context& context, const QString& measuredId, int playerCount)
{
    // The measured player comes first and counts towards the total, so one account fewer is
    // created.
    std::vector<QString> ids{measuredId};
    while (std::ssize(ids) < playerCount) {
        Account account = accounts::create(context);
        account.setUsername("player" + QString::number(ids.size()));
        account.rating = context.dice.between(1000, 2000);
        accounts::save(context, account);
        ids.push_back(account.id);
    }
    for (int number = 0; number < playerCount * gamesPerPlayer; ++number) {
        const int first = number / gamesPerPlayer;
        // Game 25 among 100 players is opened by player 25 / 10 = 2 against player (2 + 1 + 5) %
        // 100 = 8. The opponent is 1 to 10 places further on, wrapping at the end, so there must
        // be more than 10 players or some would meet themselves.
        addGame(context, number, ids[first], ids[(first + 1 + number % gamesPerPlayer) % playerCount]);
    }
}

struct World {
    explicit World(int playerCount)
    {
        local.server->transact([&](Context& context) { populate(context, player.id, playerCount); });
    }

    // Declared before the player, who is created through it: members are initialised in this
    // order, and both exist when the constructor's body fills the database.
    LocalServer local;
    Caller player = local.newPlayer("Measured");
};

void homeScreenCalls(benchmark::State& state, bool hasManyPlayers)
{
    // Both are filled once, and before either is timed, so that both runs find the heap in the same state.
    static const World few(100);
    static const World many(10'000);
    const World& world = hasManyPlayers ? many : few;
    while (state.KeepRunning()) {
        for (const char* method :
             {"AppService/getAppUpdateWithPlayer", "HeadsUpService/getUpdates", "ChallengeService/getChallengeList",
              "ChallengeService/getPlayerChallenges", "TournamentService/getPlayerWeek"})
            world.player.succeed(method);
        amf::sweep();
    }
}

BENCHMARK_CAPTURE(homeScreenCalls, few, false)->Name("homeWithFewPlayers");
BENCHMARK_CAPTURE(homeScreenCalls, many, true)->Name("homeWithManyPlayers");
const bench::Figure figure{"The home screen's calls with 10,000 players and 100,000 games / with 100 players",
                           "homeWithManyPlayers", "homeWithFewPlayers", 2};

} // namespace
