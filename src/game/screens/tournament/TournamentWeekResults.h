#pragma once

#include "game/model/Types.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"

namespace brivio {

/// The champions of each cup of a week that has ended, the highest cup on top, over an OK button.
class TournamentWeekResults : public ui::Group {
public:
    /// One list of champions per cup, by cup.
    TournamentWeekResults(Ref<TournamentWeek> week, std::vector<RefList<Player>> champions,
                          std::function<void()> onContinue);

private:
    void initialize() override;
    [[nodiscard]] double addMascot(ui::Label& title, ui::Control& ok);

    Ref<TournamentWeek> week_;
    std::vector<RefList<Player>> champions_;
    std::function<void()> onContinue_;
};

} // namespace brivio
