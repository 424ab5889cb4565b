#include "game/screens/home/HomeTournamentsScreen.h"

#include "game/controls/PullToRefresh.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/tournament/HomeTournamentDescriptor.h"
#include "game/controls/tournament/TournamentCountDown.h"
#include "game/data/ServerDate.h"
#include "game/data/Tournaments.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/Week.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/TournamentWeekResultsScreenManager.h"

namespace brivio {

namespace {

ui::ControlPtr makeStartButton(bool)
{
    const auto button = ControlFactory::getButton(getLS("HOME_TOURNAMENT_START_BTN"), ButtonsTheme::GREEN_BIG,
                                                  Tournaments::tryToEnterNextStep);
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
    updateOnNextHomeScreen = false;
    rebuild();
    Avatar::updateAllAvatars();
}

void HomeTournamentsScreen::rebuild()
{
    std::vector<Section> groups{{"", {getCustomDataDescriptor(countDown_)}}};
    if (const auto best = Tournaments::getBestStep(); !best || best->isDefault())
        groups.push_back({"", {makeStartButton}});
    std::ranges::move(HomeTournamentDescriptor().getData(), std::back_inserter(groups));
    setGroups(std::move(groups));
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
