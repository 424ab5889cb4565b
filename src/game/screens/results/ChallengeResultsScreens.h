#pragma once

#include "game/screens/results/ResultsScreen.h"

namespace brivio {

class ChallengeScreenManager;

/// A results screen of the challenge that the current challenge flow holds.
class ChallengeGameResultsScreen : public ResultsScreen {
protected:
    ChallengeGameResultsScreen();

    ChallengeScreenManager& manager;
    Ref<ChallengeGame> challenge;
};

/// The race of the latest finished turn: the picker's once played, else the creator's.
class ChallengeTurnSummaryScreen : public ChallengeGameResultsScreen {
protected:
    void setContent() override;
};

/// Won or lost; a drawn challenge reads as lost. Only the creator is settled here: the picker was settled on playing.
class ChallengeResultsScreen : public ChallengeGameResultsScreen {
protected:
    void initialize() override;
    void setContent() override;
};

/// The player's lock ran out before the turn was played.
class ChallengeExpiredResultsScreen : public ChallengeGameResultsScreen {
protected:
    void initialize() override;
    void setContent() override;
};

/// The creator's turn fell short of the target; the play screen has settled it.
class ChallengeNotPublishedResultsScreen : public ChallengeGameResultsScreen {
protected:
    void setContent() override;
};

} // namespace brivio
