/*
 * Shows the medal that the flow's controller reports and records it with Tournaments, then
 * refreshes the player's profile and avatars. The controller is taken at construction and let go
 * on disposal.
 */
#include "game/screens/tournament/TournamentMedalWonScreen.h"

#include "game/controls/player/Avatar.h"
#include "game/data/PlayerProfiles.h"
#include "game/data/Tournaments.h"
#include "game/screens/managers/TournamentScreenManager.h"
#include "game/screens/tournament/TournamentMedalWon.h"
#include "game/turn/TournamentResultsController.h"

namespace brivio {

TournamentMedalWonScreen::TournamentMedalWonScreen()
    : controller_(ScreenManager::flow<TournamentScreenManager>().controller())
{
}

void TournamentMedalWonScreen::setContent()
{
    content = make<TournamentMedalWon>(controller_->game(), controller_->medalWon(), 1);
    Tournaments::wonMedal(controller_->medalWon());
}

void TournamentMedalWonScreen::initialize()
{
    ResultsScreen::initialize();
    // The new medal shows on the player's avatar.
    PlayerProfiles::updateSelfPlayer();
    // Follows the profile update, because the avatars are to show its result.
    Avatar::updateAllAvatars();
}

void TournamentMedalWonScreen::onDispose()
{
    // Dropped first, so this screen no longer holds the controller while the base class cleans up.
    controller_.reset();
    ResultsScreen::onDispose();
}

} // namespace brivio
