#pragma once

#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/home/ChallengeRows.h"
#include "platform/ui/ScrollContainer.h"

namespace brivio {

class Mascot;
class PullToRefresh;

/// The second tab: the player's finished challenges, those to face, the create button, and those that wait.
/// Its rows live from one update to the next.
class HomeChallengesScreen : public ui::ScrollContainer {
public:
    /// The most challenges that a player may have open or unseen when creating another.
    static constexpr int MAX_CREATED = 20;

    // Each brings its rows in line with its store.
    void updatePlayerChallenges();
    void updateChallengesToFace();
    /// Drops the rows of the player's own challenges.
    void resetLists();

private:
    /// A header with the gap above it.
    struct Heading {
        ui::ControlPtr gap;
        ui::ControlPtr header;
    };

    void initialize() override;
    void arrange() override;
    void refresh();
    void updateScreen();
    [[nodiscard]] Heading addHeading(ui::ControlPtr header);
    void arrangeSection(const Heading& heading, const std::vector<Ptr<HomeRow>>& rows, bool& isBelowSomething);

    void open(const Ref<ChallengeGame>& challenge, ChallengeState state);
    void collectOverdue(const Ref<ChallengeGame>& challenge);
    void askToPickUp(const Ref<ChallengeGame>& challenge);
    void pickUp(const Ref<ChallengeGame>& challenge);
    void pickedUp(const Ref<ChallengeGame>& challenge);
    void pickUpFailed(const Ref<BackendError>& error);

    std::vector<Ptr<HomePlayerChallengeDisplayer>> playerRows_;
    std::vector<Ptr<HomeChallengeToFaceDisplayer>> toFaceRows_;
    Heading finished_;
    Heading toFace_;
    Heading create_;
    Heading waiting_;
    Ptr<PullToRefresh> pullToRefresh_;
    /// Keeps the player company in the room that short sections leave at the bottom, as on the first tab.
    Ptr<Mascot> mascot_;
    LoadingDialog::Wait loading_;
};

} // namespace brivio
