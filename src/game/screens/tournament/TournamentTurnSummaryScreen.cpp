/*
 * Hosts the turn summary with its own timed start switched off, and starts it from the Screens
 * slide-in callback instead.
 */
#include "game/screens/tournament/TournamentTurnSummaryScreen.h"

#include "game/screens/Screens.h"
#include "game/screens/tournament/TournamentTurnSummary.h"

namespace brivio {

void TournamentTurnSummaryScreen::setContent()
{
    content = make<TournamentTurnSummary>(tournament, false);
    Screens::whenSlidIn(bind([this] { content->startAnimations(); }));
}

} // namespace brivio
