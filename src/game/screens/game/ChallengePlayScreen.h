/*
 * Declares the play screen for challenges, which hands resumed and finished turns to the manager
 * of the challenge flow.
 */
#pragma once

#include "game/screens/game/TwoPlayersPlayScreen.h"

namespace brivio {

class ChallengeScreenManager;

class ChallengePlayScreen : public TwoPlayersPlayScreen {
public:
    ChallengePlayScreen();

private:
    void onResumeCachedTurn() override;
    void turnFinished() override;

    std::shared_ptr<ChallengeScreenManager> manager_;
};

} // namespace brivio
