#pragma once

#include "game/screens/results/ResultsScreenContent.h"
#include "platform/ui/Button.h"

namespace brivio {

class LoadingDialog;
class TicketsAssetDisplayer;
class TournamentResultsController;
class TournamentScreenManager;

/// The outcome of a tournament round: its animation, the reward's coins, the rating difference and the tickets, then
/// the way on, which waits until the round is saved.
class TournamentResultsScreenContent : public ResultsScreenContent {
public:
    /// Finished, no further step can be started from here, and the only way on is home.
    explicit TournamentResultsScreenContent(bool isFinished);

protected:
    virtual void setMC();
    virtual void setContinueControl();
    virtual void startAnim();
    void onAnimComplete();

    /// OK, home, when finished; otherwise the home button beside one that enters the step the reward opens.
    [[nodiscard]] ui::ControlPtr makeContinueControl(const QString& nextLabelKey) const;

    std::shared_ptr<TournamentScreenManager> manager;
    std::shared_ptr<TournamentResultsController> controller;
    Ref<TournamentGame> tournament;
    bool isFinished;
    ui::ObjectPtr mc;
    ui::ControlPtr continueControl;

private:
    void initialize() override;
    void showContinueBtn();
    void onTurnSaved();
    void reportSaveRefusal() const;

    Ptr<LoadingDialog> stillSavingDisplayer_;
    Ptr<TicketsAssetDisplayer> ticketsAssetsDisplayer_;
};

/// A won round: the next step, or home.
class TournamentWonResults : public TournamentResultsScreenContent {
public:
    using TournamentResultsScreenContent::TournamentResultsScreenContent;

private:
    void setMC() override;
    void setContinueControl() override;
    void startAnim() override;
};

/// A place that may play the same step again for free.
class TournamentRetryResults : public TournamentResultsScreenContent {
public:
    using TournamentResultsScreenContent::TournamentResultsScreenContent;

private:
    void setMC() override;
    void setContinueControl() override;
    void startAnim() override;
};

/// A lost round: the championship starts again.
class TournamentLostResults : public TournamentResultsScreenContent {
public:
    using TournamentResultsScreenContent::TournamentResultsScreenContent;

private:
    void setMC() override;
    void setContinueControl() override;
    void startAnim() override;
};

} // namespace brivio
