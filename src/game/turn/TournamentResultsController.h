#pragma once

#include "game/model/BackendError.h"
#include "platform/runtime/Owner.h"

namespace brivio {

class TournamentRankReward;

/// Works out and applies all that one finished tournament turn earns, saves the turn, and enters the next step.
/// The tournament flow keeps it, and ends its callbacks.
class TournamentResultsController : public runtime::Owner {
public:
    /// The game has been ended and ranked; the turn is the player's. All the bookkeeping is done here.
    TournamentResultsController(Ref<TournamentGame> game, Ref<Turn> turn);

    /// Called once, when the backend has taken or refused the turn. Ask isSaving() first.
    std::function<void()> onSaveComplete;

    [[nodiscard]] const Ref<TournamentGame>& game() const { return game_; }
    [[nodiscard]] const Ref<Turn>& turn() const { return turn_; }
    [[nodiscard]] const Ref<TournamentWeek>& currentWeek() const { return currentWeek_; }
    /// From 0; -1 when the turn missed the target.
    [[nodiscard]] int rank() const { return rank_; }
    /// Never null.
    [[nodiscard]] const Ref<TournamentRankReward>& reward() const { return reward_; }
    /// The cup whose medal this turn has won, or -1.
    [[nodiscard]] int medalWon() const { return medalWon_; }
    [[nodiscard]] int eloRatingDiff() const { return eloRatingDiff_; }
    /// Null for none.
    [[nodiscard]] const Ref<Player>& tournamentFriendJostled() const { return tournamentFriendJostled_; }

    [[nodiscard]] bool isSaving() const { return isSaving_; }
    [[nodiscard]] bool isSaved() const { return !isSaving_ && !saveError_; }
    /// Why the backend has refused the turn for good, or null.
    [[nodiscard]] const Ref<BackendError>& saveError() const { return saveError_; }

    /// An advert may come first.
    void onEnterNextStepAsked();

private:
    void saveTurn();
    void saveComplete();
    void endSave(const Ref<BackendError>& error);
    void applyReward() const;
    [[nodiscard]] Ref<Player> jostleTournamentFriend() const;
    /// The log line that says why this step overtakes nobody, or null.
    [[nodiscard]] const char* refuseOvertaking() const;
    [[nodiscard]] bool shouldDisplayAdBeforeEnteringNextStep() const;
    void tryToEnterNextStep();

    Ref<TournamentGame> game_;
    Ref<Turn> turn_;
    Ref<TournamentWeek> currentWeek_;
    int rank_;
    Ref<TournamentRankReward> reward_;
    int medalWon_;
    int eloRatingDiff_;
    Ref<Player> tournamentFriendJostled_;
    bool isSaving_ = true;
    Ref<BackendError> saveError_;
    bool adIsBeingDisplayed_ = false;
};

} // namespace brivio
