/*
 * Runs the end of a tournament round in sequence: the screen transition, the outcome's animation,
 * the coin count if coins were won, then the way on. Subclasses supply the animation and the
 * control; this class lays them out, hides what must wait and reveals it step by step. If the
 * controller is still saving the round when the sequence ends, a message stands in for the control
 * until the save completes.
 */
#include "game/screens/tournament/TournamentResultsScreenContent.h"

#include "game/analytics/Analytics.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/TicketsAssetDisplayer.h"
#include "game/controls/results/CoinsAssetIncrementer.h"
#include "game/data/GameData.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/TournamentCup.h"
#include "game/model/TournamentGame.h"
#include "game/screens/Screens.h"
#include "game/screens/managers/TournamentScreenManager.h"
#include "game/turn/TournamentResultsController.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

constexpr double CONTINUE_BOTTOM = 40;
constexpr double STILL_SAVING_BOTTOM = 15;
constexpr double BUTTONS_GAP = 25;

} // namespace

// The base class is built before any member, so it reaches the round through the flow and not
// through manager. The members follow in their order of declaration: controller reads from
// manager, and tournament from controller.
TournamentResultsScreenContent::TournamentResultsScreenContent(bool isFinished)
    : ResultsScreenContent(ScreenManager::flow<TournamentScreenManager>().controller()->game())
    , manager(ScreenManager::current(), &ScreenManager::flow<TournamentScreenManager>())
    , controller(manager->controller())
    , tournament(controller->game())
    , isFinished(isFinished)
{
}

// Throws if a subclass leaves it out, as setContinueControl() and startAnim() do. The first two
// would fail within initialize(), startAnim() only after the transition.
void TournamentResultsScreenContent::setMC()
{
    throw AppError("Subclasses must override setMC() !");
}

void TournamentResultsScreenContent::setContinueControl()
{
    throw AppError("Subclasses must override setContinueDisplayObject() !");
}

void TournamentResultsScreenContent::startAnim()
{
    throw AppError("Subclasses must override startAnim() !");
}

ui::ControlPtr TournamentResultsScreenContent::makeContinueControl(const QString& nextLabelKey) const
{
    // The callbacks own copies of the pointers they use, so they do not depend on this object.
    const auto home = [manager = manager] { manager->onHomeBtn(); };
    if (isFinished)
        return ControlFactory::getButton(getLS("STD_OK"), ButtonsTheme::BLUE_MEDIUM, home);
    const auto next = [controller = controller] { controller->onEnterNextStepAsked(); };
    return ControlFactory::getHGroup({ControlFactory::getButton({}, ButtonsTheme::HOME, home),
                                      ControlFactory::getButton(getLS(nextLabelKey), ButtonsTheme::BLUE_MEDIUM, next)},
                                     {.gap = dp(BUTTONS_GAP), .verticalAlign = Align::Middle}, Clip::Off);
}

void TournamentResultsScreenContent::initialize()
{
    ResultsScreenContent::initialize();
    // Called here and not in the constructor, where a virtual call would not reach the subclass.
    // These two calls must set mc and continueControl before both are added below.
    setMC();
    setContinueControl();
    stillSavingDisplayer_ = make<LoadingDialog>(getLS("TOURNAMENT_STILL_SAVING"), LoadingDialog::ROTATING_DARK);
    ticketsAssetsDisplayer_ = make<TicketsAssetDisplayer>(TicketsDisplayOptions{.isShopButton = true});

    addChild(mc);
    addAnchored(continueControl, {.bottom = dp(CONTINUE_BOTTOM), .horizontalCenter = 0});
    addAnchored(stillSavingDisplayer_, {.bottom = dp(STILL_SAVING_BOTTOM), .horizontalCenter = 0});
    addTopGroup();
    topGroup->addAnchored(ticketsAssetsDisplayer_, {.horizontalCenter = 0, .verticalCenter = 0});
    if (const int coins = controller->reward()->coins; coins > 0) {
        const int balance = GameData::player->coins;
        // With a reward of 50 and a balance of 150, the count runs from 100 to 150. A reward of 0
        // adds no count.
        addCoinsAssetIncrementer(balance - coins, balance); // the controller has paid them
    }
    addEloRatingDiffDisplayer(controller->eloRatingDiff());

    for (const ui::ControlPtr& waiting :
         {continueControl, ui::ControlPtr(stillSavingDisplayer_), ui::ControlPtr(ticketsAssetsDisplayer_)})
        waiting->setVisible(false);
    after(Screens::transitionDuration(), [this] { startAnim(); });
}

void TournamentResultsScreenContent::onAnimComplete()
{
    if (coinsAssetIncrementer)
        showCoinsAssetIncrementer([this] { showContinueBtn(); });
    else
        showContinueBtn();
}

void TournamentResultsScreenContent::showContinueBtn()
{
    // A save that ended during the animation needs no handler, and the control shows at once.
    // Otherwise onTurnSaved() later swaps the message for the control.
    if (controller->isSaving()) {
        controller->onSaveComplete = bind(&TournamentResultsScreenContent::onTurnSaved);
        stillSavingDisplayer_->setVisible(true);
        Analytics::tournamentSavingShown();
    } else {
        continueControl->setVisible(true);
        reportSaveRefusal();
    }
    ticketsAssetsDisplayer_->setVisible(true);
    ticketsAssetsDisplayer_->updateCountdown();
    showEloRatingDiffDisplayer();
}

void TournamentResultsScreenContent::onTurnSaved()
{
    // Once the message is hidden a further call does nothing, so the analytics event and any
    // refusal are reported once.
    if (!stillSavingDisplayer_->isVisible())
        return;
    stillSavingDisplayer_->setVisible(false);
    continueControl->setVisible(true);
    Analytics::tournamentSavingHidden();
    reportSaveRefusal();
}

// Called only when the save is no longer running, in either path, and after the control is
// visible. Without an error it does nothing.
void TournamentResultsScreenContent::reportSaveRefusal() const
{
    // The week closed before the round was saved: the player is told, and may still go on.
    if (const Ref<BackendError>& refusal = controller->saveError())
        AppError::getHandler()(refusal);
}

} // namespace brivio
