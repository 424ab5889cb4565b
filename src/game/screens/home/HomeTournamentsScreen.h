#pragma once

#include "game/controls/home/HomeGroupedList.h"
#include "game/model/TournamentStep.h"
#include "platform/ui/Button.h"

namespace brivio {

class PullToRefresh;

/// The third tab: the time left in the week, and its ladder.
class HomeTournamentsScreen : public HomeGroupedList {
public:
    /// The week has ended since the list was built.
    bool updateOnNextHomeScreen = false;

    /// Rebuilds the list from the stored tournament state.
    void updateTournament();

private:
    void initialize() override;
    void draw() override;
    void refresh();
    void weekEnded();
    void rebuild();

    ui::ControlPtr countDown_;
    Ptr<PullToRefresh> pullToRefresh_;
    /// The button of a next step that the list has not yet brought into view.
    Ptr<ui::Button> stepToReveal_;
    Ref<TournamentStep> revealedStep_;
};

} // namespace brivio
