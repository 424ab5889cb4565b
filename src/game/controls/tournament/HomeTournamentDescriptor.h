#pragma once

#include "game/controls/home/HomeGroupedList.h"
#include "game/model/PlayerTournamentWeek.h"
#include "game/model/TournamentWeek.h"
#include "platform/ui/Button.h"

namespace brivio {

/// The week's ladder as groups of rows, the highest cup first. Only the cup of the player's next step is unfolded.
class HomeTournamentDescriptor {
public:
    /// From the stored tournament state.
    HomeTournamentDescriptor();

    [[nodiscard]] std::vector<HomeGroupedList::Section> getData() const;
    /// What the row of the next step carries; null without a week.
    [[nodiscard]] const Ptr<ui::Button>& nextStepButton() const { return nextStepButton_; }

private:
    [[nodiscard]] HomeRowDescriptor collapsedCup(int cup) const;
    [[nodiscard]] std::vector<HomeRowDescriptor> expandedCup(int cup) const;
    [[nodiscard]] HomeRowDescriptor championship(int cup, int number) const;
    [[nodiscard]] int playerChampionship() const;

    Ref<TournamentWeek> week_;
    Ref<PlayerTournamentWeek> playerWeek_;
    Ref<TournamentStep> bestStep_;
    Ref<TournamentStep> nextStep_;
    Ptr<ui::Button> nextStepButton_;
};

struct HomeTournamentPlayBtn {
    /// The button that enters the next step: it reads "play", "replay" or the number of the round.
    [[nodiscard]] static Ptr<ui::Button> generate(const Ref<TournamentStep>& nextStep);
};

} // namespace brivio
