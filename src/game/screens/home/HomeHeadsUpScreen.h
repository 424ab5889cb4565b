#pragma once

#include "game/screens/home/HomeSubScreenList.h"

namespace brivio {

class Mascot;
class PullToRefresh;

/// The first tab: the player's series, those to play above the new-game button and those that wait below it.
class HomeHeadsUpScreen : public HomeSubScreenList {
public:
    // The alerts for games given up wait for both the list and the home screen's pop-ups, since it was last shown.
    bool updateComplete = false;
    bool popupsComplete = false;

    /// Rebuilds the list from the store.
    void update();

private:
    void initialize() override;
    void arrange() override;
    void refresh();

    [[nodiscard]] std::vector<HeadsUpRow> buildRows();
    [[nodiscard]] HeadsUpRow buildRow(const Ref<HeadsUpGame>& game, HeadsUpState state);
    void askToGiveUp(const Ref<HeadsUpGame>& game);
    void nudge(const Ref<HeadsUpGame>& game);

    Ptr<PullToRefresh> pullToRefresh_;
    /// Keeps the player company in the room that a short list leaves at the bottom.
    Ptr<Mascot> mascot_;
};

} // namespace brivio
