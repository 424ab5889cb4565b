#include "game/screens/home/HomeTournamentsScreen.h"

#include "game/backend/ServerDate.h"
#include "game/controls/PullToRefresh.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/tournament/HomeTournamentDescriptor.h"
#include "game/controls/tournament/TournamentCountDown.h"
#include "game/data/Tournaments.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/Week.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/TournamentWeekResultsScreenManager.h"

namespace brivio {

namespace {

/// Design pixels left under a next step brought into view.
constexpr double revealMargin = 15;

ui::ControlPtr makeStartButton(bool)
{
    const auto button = ControlFactory::getButton(getLS("HOME_TOURNAMENT_START_BTN"), ButtonsTheme::GREEN_BIG, [] {
        Tournaments::tryToEnterNextStep(LoadingDialog::wait().releaser());
    });
    return ControlFactory::getVGroup({button, ControlFactory::getSpacer({.height = 8})}, {}, Clip::Off);
}

} // namespace

void HomeTournamentsScreen::initialize()
{
    setDrawsUpperRowsOnTop(true);
    pullToRefresh_ = PullToRefresh::attach(*this, bind(&HomeTournamentsScreen::refresh));
    if (Tournaments::currentPlayerWeek()->weekStartDate < Week::getStart(ServerDate::get()))
        weekEnded();
    countDown_ = make<TournamentCountDown>(Week::getEnd(ServerDate::get()));
    countDown_->addEventListener(display::COMPLETE, this, &HomeTournamentsScreen::weekEnded);
    rebuild();
}

void HomeTournamentsScreen::weekEnded()
{
    updateOnNextHomeScreen = true;
    TournamentWeekResultsScreenManager::needsToBeDisplayed();
}

void HomeTournamentsScreen::updateTournament()
{
    const bool isNewWeek = std::exchange(updateOnNextHomeScreen, false);
    rebuild();
    // A new week's list opens at its top, on the time the week has left: where the old week's was scrolled means
    // nothing in it.
    if (isNewWeek)
        setVerticalScrollPosition(0);
    Avatar::updateAllAvatars();
}

void HomeTournamentsScreen::rebuild()
{
    std::vector<Section> groups{{"", {getCustomDataDescriptor(countDown_)}}};
    const auto best = Tournaments::getBestStep();
    const bool hasWon = best && !best->isDefault();
    if (!hasWon)
        groups.push_back({"", {makeStartButton}});
    const HomeTournamentDescriptor ladder;
    std::ranges::move(ladder.getData(), std::back_inserter(groups));
    setGroups(std::move(groups));

    // The ladder reads from the bottom up, so a climbing player's next step may lie below the view. It is brought
    // into view once per step, and a list that the player has scrolled since stays where it is.
    const auto next = ladder.nextStepButton() ? Tournaments::getNextStep() : nullptr;
    const bool isNewStep = next && !(revealedStep_ && next->isSameStep(revealedStep_));
    // A tab out of view is not drawn: a step still to bring into view waits for the next drawing.
    const bool isPending = hasWon && next && (isNewStep || stepToReveal_);
    stepToReveal_ = isPending ? ladder.nextStepButton() : nullptr;
    revealedStep_ = next;
}

void HomeTournamentsScreen::draw()
{
    HomeGroupedList::draw();
    const Ptr<ui::Button> button = std::exchange(stepToReveal_, nullptr);
    // The rows are laid out by now, but not yet what lies within them.
    const display::Object* row = button.get();
    while (row && row->parent() != &content())
        row = row->parent();
    if (!row)
        return;
    const double below = row->boundsIn(*this).bottom() + dp(revealMargin) - height();
    if (below > 0)
        setVerticalScrollPosition(std::min(verticalScrollPosition() + below, maxVerticalScrollPosition()));
}

void HomeTournamentsScreen::refresh()
{
    const auto succeeded = [this] {
        pullToRefresh_->refreshComplete();
        updateTournament();
    };
    Tournaments::updateTournament(succeeded,
                                  pullToRefresh_->completingThen(AppError::getHandler({.displayError = false})), true);
    loadReceivedTickets();
}

} // namespace brivio
