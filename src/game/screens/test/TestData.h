#pragma once

#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/TournamentGame.h"

namespace brivio {
class HomeGroupedList;
}

/// Made-up players, turns and games for the test screen. None is ever saved, and none becomes the current player here.
namespace brivio::testdata {

using Cast = RefList<Player>;

enum class Names { Off, On };

/// Whether a new uniform draw from 0 to 1 lies above the threshold.
[[nodiscard]] bool drawsAbove(double threshold);

[[nodiscard]] Ref<Player> madeUpPlayer(const QString& id, const QString& name = {});
/// "player", then "opponent1" to "opponent3", each with a Facebook id.
[[nodiscard]] Cast standardCast(Names names = Names::Off);
/// "player" and "opponent1", with long names and, more often than not, random avatars.
[[nodiscard]] Cast shareCast();
[[nodiscard]] Ref<Player> fakeTicketPlayer(int tickets = 0);

/// Plays a blank turn to its end from the epoch on, with answers that are mostly right and take 2 to 8 seconds.
void playTurn(Turn& turn, Millis quickest = Millis(2000), Millis slowest = Millis(8000));

template<class Kind = Turn>
[[nodiscard]] Ref<Kind> genTurn(const Ref<Player>& player)
{
    auto turn = make<Kind>();
    turn->player = player;
    playTurn(*turn);
    return turn;
}

/// With answers that take 1 to 2 seconds.
[[nodiscard]] Ref<TournamentTurn> genTournamentTurn(const Ref<Player>& player);

// Finished games.
[[nodiscard]] Ref<HeadsUpGame> genHeadsUp(const Cast& players);
[[nodiscard]] Ref<TournamentGame> genTwoPlayersRound(const Cast& players);
[[nodiscard]] Ref<TournamentGame> genFourPlayersRound(const Cast& players);
// Games that have not been played.
[[nodiscard]] Ref<TournamentGame> genTournamentHeader(const Cast& players);
/// Between the first two players, each with a chat message for the other.
[[nodiscard]] Ref<ChallengeGame> genChallenge(const Cast& players);

/// May name a player up to three times.
[[nodiscard]] Cast genWeeklyChampions(const Cast& players);
[[nodiscard]] Cast genHomeChampions(const Cast& players);

/// Sample groups for a list: between the two empty groups of turns, one to three friends and two big buttons.
void genList(HomeGroupedList& list);

} // namespace brivio::testdata
