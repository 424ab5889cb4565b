/*
 * Each outcome supplies three things to the shared results content: the animation object, the
 * control that leads on, and the call that starts the animation. The end of the animation leads to
 * onAnimComplete(), from which the base class reveals what it has kept hidden.
 */
#include "game/controls/results/LostResultsMC.h"
#include "game/controls/results/RetryResultsMC.h"
#include "game/controls/results/WonResultsMC.h"
#include "game/screens/tournament/TournamentResultsScreenContent.h"
#include "game/turn/TournamentResultsController.h"
#include "platform/display/Stage.h"

// The three outcomes of a round, each with its animation and the step its second button enters.

namespace brivio {

void TournamentWonResults::setMC()
{
    const QSizeF stage = display::stage().size();
    mc = make<WonResultsMC>(stage.width(), stage.height());
}

void TournamentWonResults::setContinueControl()
{
    // The label is used only while a further step is open; a finished round gets a single OK
    // button instead.
    continueControl = makeContinueControl("TOURNAMENT_WON_RESULTS_NEXT");
}

void TournamentWonResults::startAnim()
{
    // mc is stored as a general object, so the cast must name the very type that setMC() made:
    // nothing checks it at run time. The method is named through this class because it is
    // protected in the base.
    std::static_pointer_cast<WonResultsMC>(mc)->play(bind(&TournamentWonResults::onAnimComplete));
}

void TournamentLostResults::setMC()
{
    // A turn that missed the target reads as a draw.
    const QSizeF stage = display::stage().size();
    // A rank of -1 passes true, a rank of 0 or above passes false.
    mc = make<LostResultsMC>(stage.width(), stage.height(), controller->rank() < 0);
}

void TournamentLostResults::setContinueControl()
{
    continueControl = makeContinueControl("TOURNAMENT_LOST_RESULTS_REPLAY_BTN");
}

void TournamentLostResults::startAnim()
{
    std::static_pointer_cast<LostResultsMC>(mc)->play(bind(&TournamentLostResults::onAnimComplete));
}

void TournamentRetryResults::setMC()
{
    const QSizeF stage = display::stage().size();
    mc = make<RetryResultsMC>(stage.width(), stage.height());
}

void TournamentRetryResults::setContinueControl()
{
    continueControl = makeContinueControl("STD_OK");
}

void TournamentRetryResults::startAnim()
{
    std::static_pointer_cast<RetryResultsMC>(mc)->play(bind(&TournamentRetryResults::onAnimComplete));
}

} // namespace brivio
