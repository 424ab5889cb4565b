#pragma once

#include "game/screens/ScreenInputs.h"
#include "game/screens/results/ResultsScreen.h"
#include "platform/ui/Alert.h"

namespace brivio {

class RCGBar;
class TwoPlayersVersusGroup;
class WonResultsMC;

/// The result of the tutorial's game: the won animation, the coins that it pays, counted up, and a hint that tells
/// what a heads-up pays. The coins are the tutorial's own, put back when it ends.
class TutorialHeadsUpResultsContent : public ResultsScreenContent {
public:
    explicit TutorialHeadsUpResultsContent(const Ref<HeadsUpGame>& game);

    void startAnimations() override;

private:
    void initialize() override;
    void draw() override;
    void showHint();

    Ptr<WonResultsMC> clip_;
    Ptr<ui::Alert> hint_;
};

class TutorialHeadsUpResultsScreen : public ResultsScreen, public GameInputs {
private:
    void setContent() override;
};

/// The tutorial's game replayed on the race bar under the versus header. It is registered, though no flow shows it.
class TutorialHeadsUpTurnSummaryContent : public ResultsScreenContent {
public:
    explicit TutorialHeadsUpTurnSummaryContent(const Ref<HeadsUpGame>& game);

    void startAnimations() override;

private:
    void initialize() override;
    void onDispose() override;
    void stopListening();

    Ptr<TwoPlayersVersusGroup> versus_;
    Ptr<RCGBar> raceBar_;
};

class TutorialHeadsUpTurnSummaryScreen : public ResultsScreen, public GameInputs {
private:
    void setContent() override;
};

} // namespace brivio
