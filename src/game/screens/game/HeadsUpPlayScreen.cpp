/*
 * Plays a turn of the game held by the heads-up manager, and hands that game back when a cached
 * turn resumes or the turn ends.
 */
#include "game/screens/game/HeadsUpPlayScreen.h"

#include "game/localization/getLS.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/managers/HeadsUpScreenManager.h"

namespace brivio {

// The manager pointer shares ownership of the current screen manager while pointing at its
// heads-up type.
HeadsUpPlayScreen::HeadsUpPlayScreen()
    : TwoPlayersPlayScreen(getLS("HEADSUP_TITLE"))
    , manager_(ScreenManager::current(), &ScreenManager::flow<HeadsUpScreenManager>())
{
    game = manager_->game();
}

void HeadsUpPlayScreen::onResumeCachedTurn()
{
    manager_->onResumeCachedTurn(std::dynamic_pointer_cast<HeadsUpGame>(game));
}

void HeadsUpPlayScreen::turnFinished()
{
    // The base class closes the turn first; only then is the stored game passed on.
    TwoPlayersPlayScreen::turnFinished();
    manager_->turnFinished(std::static_pointer_cast<HeadsUpGame>(play().storedGame()));
}

} // namespace brivio
