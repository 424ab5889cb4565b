#pragma once

#include "game/controls/home/HomeGroupedList.h"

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
    void refresh();
    void weekEnded();
    void rebuild();

    ui::ControlPtr countDown_;
    Ptr<PullToRefresh> pullToRefresh_;
};

} // namespace brivio
