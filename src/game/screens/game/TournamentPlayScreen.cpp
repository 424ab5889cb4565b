/*
 * Takes a tournament round from loading to result. The countdown needs the questions and the end
 * of any advert, which may come in either order; whichever comes last calls acknowledgeStart().
 * From there the backend's answer leads to the countdown or back home.
 */
#include "game/screens/game/TournamentPlayScreen.h"

#include "game/App.h"
#include "game/ads/Ads.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/TournamentGame.h"
#include "game/screens/managers/TournamentScreenManager.h"
#include "game/turn/TournamentResultsController.h"

namespace brivio {

namespace {

// Indexed by rank, which counts from 0: rank 2 gives THIRD.
constexpr std::array PLACES{PlayPopUp::FIRST, PlayPopUp::SECOND, PlayPopUp::THIRD, PlayPopUp::FOURTH};

} // namespace

// manager_ shares ownership of the current manager, so it can still be called at the end of the
// turn.
TournamentPlayScreen::TournamentPlayScreen()
    : PlayScreen(getLS("TOURNAMENT_TITLE"))
    , manager_(ScreenManager::current(), &ScreenManager::flow<TournamentScreenManager>())
{
}

void TournamentPlayScreen::initialize()
{
    if (game && !std::dynamic_pointer_cast<TournamentGame>(game))
        throw AppError(runtime::format("A tournament game is needed ! Game supplied : {0}", game));
    PlayScreen::initialize();
    // A failed or cancelled advert counts as closed, or the round would wait for it forever.
    App::addEventListener(AppEvent::INTERSTITIAL_CLOSED, this, &TournamentPlayScreen::onAdClosed);
    App::addEventListener(AppEvent::INTERSTITIAL_FAILED, this, &TournamentPlayScreen::onAdClosed);
    App::addEventListener(AppEvent::INTERSTITIAL_CANCELLED, this, &TournamentPlayScreen::onAdClosed);
    fetchQuestions(bind(&TournamentPlayScreen::receivedQuestions));
}

void TournamentPlayScreen::receivedQuestions()
{
    if (isAdClosed_ || !Ads::isGameInterstitialDisplayed())
        acknowledgeStart();
    else
        shouldStartCountDown_ = true;
}

void TournamentPlayScreen::onAdClosed()
{
    isAdClosed_ = true;
    // Clearing the flag keeps a second advert event from starting the round twice.
    if (std::exchange(shouldStartCountDown_, false))
        acknowledgeStart();
}

void TournamentPlayScreen::acknowledgeStart()
{
    TurnPlay::startTournament(bind(&TournamentPlayScreen::startCountDown),
                              bind(&TournamentPlayScreen::cleanUpAndGoHome));
}

void TournamentPlayScreen::turnFinished()
{
    PlayScreen::turnFinished();
    const auto& controller = play().tournamentResults();
    // A rank of 4 or more leaves the pop-up as it was.
    if (const int rank = controller->rank(); rank < std::ssize(PLACES))
        endPopUpType = rank < 0 ? PlayPopUp::TIME_OUT : PLACES.at(rank);
    manager_->turnFinished(controller);
}

} // namespace brivio
