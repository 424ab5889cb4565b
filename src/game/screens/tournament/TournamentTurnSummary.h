#pragma once

#include "game/screens/results/ResultsScreenContent.h"
#include "platform/ui/Button.h"

namespace brivio {

class RCGBar;
class RankingsDisplayer;
class TournamentNameDisplayer;

/// Replays every turn of a finished round on the race bar, then lifts the bar and reveals the round's ranking.
class TournamentTurnSummary : public ResultsScreenContent {
public:
    static constexpr double PADDING = 15;
    static constexpr double PADDING_TOP = 30;
    static constexpr double PADDING_BOTTOM = 40;
    static constexpr double RCG_MOVE_DELAY = 0.5;
    static constexpr double RCG_MOVE_DURATION = 0.4;
    static constexpr double RANKS_DISPLAY_DELAY = 0.4;
    /// What the share call-out takes above the footer: one line of its message, its arrow and a margin.
    static constexpr double SHARE_CALLOUT_ROOM = 105;

    /// Without the delay, its owner calls startAnimations() itself.
    explicit TournamentTurnSummary(const Ref<TournamentGame>& tournament, bool startAnimationsAfterDelay = true);

    void startAnimations() override;

private:
    struct Gaps {
        double top = 0;
        double aboveFooter = 0;
    };

    void initialize() override;
    void draw() override;
    [[nodiscard]] Gaps spreadGaps(double free) const;
    [[nodiscard]] bool offersShareCallout() const;
    void onReplayComplete();
    void onDispose() override;

    Ref<TournamentGame> tournament_;
    bool startAnimationsAfterDelay_;
    display::Animator clock_{this};
    Ptr<RCGBar> raceBar_;
    Ptr<TournamentNameDisplayer> name_;
    Ptr<RankingsDisplayer> rankings_;
    Ptr<ui::Button> okButton_;
    Ptr<ui::Button> shareButton_;
    ui::ControlPtr footer_;
    bool isBarLifted_ = false;
};

} // namespace brivio
