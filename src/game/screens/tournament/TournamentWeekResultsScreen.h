#pragma once

#include "game/controls/dialogs/LoadingDialog.h"
#include "game/model/Types.h"
#include "platform/ui/Screen.h"

namespace brivio {

class PlayerTournamentWeek;
class TournamentWeekResultsScreenManager;

/// Closes the week that has ended with the server, loads the new one, and shows the champions of each cup.
class TournamentWeekResultsScreen : public ui::Screen {
public:
    /// The players of the ended week by the cup they are champions of: the highest cup they completed.
    [[nodiscard]] static std::vector<RefList<Player>> championsOf(const TournamentWeek& week,
                                                                  const PlayerTournamentWeek& playerWeek);

private:
    void initialize() override;
    void onWeekFinished(const Ref<PlayerTournamentWeek>& playerWeek);
    void onNewWeek();
    void onContinue() const;

    TournamentWeekResultsScreenManager* manager_ = nullptr;
    Ref<TournamentWeek> week_;
    Ref<PlayerTournamentWeek> playerWeek_;
    LoadingDialog::Wait loading_;
};

} // namespace brivio
