#pragma once

#include "game/screens/ScreenInputs.h"
#include "game/screens/results/ResultsScreen.h"
#include "platform/ui/Alert.h"

namespace brivio {

/// The result of the tutorial's game: the won animation, the coins that it pays, counted up, and a hint that tells
/// what a heads-up pays. The coins are the tutorial's own, put back when it ends.
class TutorialHeadsUpResultsContent : public ResultsScreenContent {
public:
    explicit TutorialHeadsUpResultsContent(const Ref<HeadsUpGame>& game);

    void startAnimations() override;

private:
    void initialize() override;
    void showHint();

    Ptr<ui::Alert> hint_;
};

class TutorialHeadsUpResultsScreen : public ResultsScreen, public GameInputs {
private:
    void setContent() override;
};

} // namespace brivio
