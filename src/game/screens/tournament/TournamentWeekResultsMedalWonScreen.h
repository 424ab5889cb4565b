#pragma once

#include "game/screens/ScreenInputs.h"
#include "platform/ui/Screen.h"

namespace brivio {

/// The best medal of the week that has ended, with how many times it was won.
class TournamentWeekResultsMedalWonScreen : public ui::Screen, public WeekMedalsInputs {
public:
    struct BestMedal {
        int index = 0;
        int count = 0;
    };

    /// The highest medal won at least once; index 0 and count 0 when there is none.
    [[nodiscard]] static BestMedal bestMedal(const std::vector<int>& wonMedals);

private:
    void initialize() override;
};

} // namespace brivio
