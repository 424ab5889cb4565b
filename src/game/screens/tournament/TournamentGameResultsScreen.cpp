/*
 * Gives tournament results screens a shared hold on the current flow, its round and its
 * controller.
 */
#include "game/screens/tournament/TournamentGameResultsScreen.h"

#include "game/screens/managers/TournamentScreenManager.h"

namespace brivio {

// The aliasing pointer shares ownership of ScreenManager::current() while pointing at the
// tournament flow. It is declared first, so it is ready when the other two members read from it.
TournamentGameResultsScreen::TournamentGameResultsScreen()
    : manager(ScreenManager::current(), &ScreenManager::flow<TournamentScreenManager>())
    , tournament(manager->tournament())
    , controller(manager->controller())
{
}

} // namespace brivio
