#pragma once

#include "game/model/AppUpdateResult.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/TournamentGame.h"

namespace brivio {

// Records for tests.

/// The rules of the tests: a target of 6 in 60 seconds, 5 tickets that come back after 600, then every 1200 seconds.
[[nodiscard]] amf::Map sampleConfig();

/// So many milliseconds after the sandbox's launch.
[[nodiscard]] Date at(qint64 milliseconds);

template<class T>
[[nodiscard]] Ref<T> withId(const QString& id, OptionalDate updatedAt = {})
{
    auto entity = make<T>();
    entity->id = id;
    entity->updatedAt = updatedAt;
    return entity;
}

/// Named like its id, with 100 coins, 5 tickets and the token "token-" + id.
[[nodiscard]] Ref<Player> aPlayer(const QString& id, int eloRating = 1500);

// Each player has a turn that has not started.
[[nodiscard]] Ref<HeadsUpGame> aHeadsUp(const QString& id, const RefList<Player>& players);
[[nodiscard]] Ref<ChallengeGame> aChallenge(const QString& id, const RefList<Player>& players, int stake = 10);
[[nodiscard]] Ref<TournamentGame> aTournament(const RefList<Player>& players, const Ref<TournamentStep>& step);

constexpr int TIMED_OUT = -1;
/// Plays the turns from the launch on, each to the target in so many milliseconds, then ends the game.
void play(Game& game, const std::vector<int>& times);

/// Three cups of two championships of two rounds. The places get NS and 50 coins, RF and 20, then nothing twice.
[[nodiscard]] Ref<TournamentWeek> aWeek();
[[nodiscard]] Ref<TournamentStep> step(int cup, int championship, int round);
[[nodiscard]] Ref<Achievement> anAchievement(const QString& id, const QString& criteria, double requiredValue,
                                             int rank = 0);

template<class T>
[[nodiscard]] QString idsOf(const RefList<T>& entities)
{
    QStringList ids;
    for (const auto& entity : entities)
        ids << entity->id;
    return ids.join(' ');
}

} // namespace brivio
