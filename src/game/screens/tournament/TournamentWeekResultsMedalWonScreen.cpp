/*
 * Shows the medal content for a whole week rather than for one game: it picks the best medal from
 * the counts by index and wraps the current player in a minimal game, since that content is built
 * around one.
 */
#include "game/screens/tournament/TournamentWeekResultsMedalWonScreen.h"

#include "game/data/GameData.h"
#include "game/model/TournamentGame.h"
#include "game/model/Turn.h"
#include "game/screens/tournament/TournamentMedalWon.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

/// The medal content needs a game in which the player has a turn, and nothing else of it.
Ref<TournamentGame> playersOwnGame()
{
    auto game = make<TournamentGame>();
    game->players = {GameData::player};
    const auto turn = make<TournamentTurn>();
    turn->player = GameData::player;
    turn->game = game;
    game->turns.push_back(turn);
    return game;
}

} // namespace

TournamentWeekResultsMedalWonScreen::BestMedal
TournamentWeekResultsMedalWonScreen::bestMedal(const std::vector<int>& wonMedals)
{
    // The scan runs from the highest index down and stops at the first count above zero: {3, 1, 0}
    // gives index 1, count 1.
    for (int index = static_cast<int>(wonMedals.size()) - 1; index >= 0; --index) {
        if (wonMedals[index] > 0)
            return {index, wonMedals[index]};
    }
    return {};
}

void TournamentWeekResultsMedalWonScreen::initialize()
{
    const BestMedal best = bestMedal(wonMedals);
    add<TournamentMedalWon>(playersOwnGame(), best.index, best.count)->setSize(display::stage().size());
}

} // namespace brivio
