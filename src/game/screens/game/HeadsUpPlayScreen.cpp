#include "game/screens/game/HeadsUpPlayScreen.h"

#include "game/data/GameData.h"
#include "game/localization/getLS.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/managers/HeadsUpScreenManager.h"

namespace brivio {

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
    TwoPlayersPlayScreen::turnFinished();
    // The turn that opens a series' next game comes with the one that has closed the last.
    const Ref<HeadsUpGame>& previous = manager_->game()->prevGame;
    if (game->isFinished() || !previous || previous->isGivenUp())
        GameData::consumeTickets(game->getFee());
    manager_->turnFinished();
}

} // namespace brivio
