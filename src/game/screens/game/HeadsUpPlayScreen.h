/*
 * Binds the two-player play screen to the heads-up flow, whose manager it keeps alive as long as
 * it exists.
 */
#pragma once

#include "game/screens/game/TwoPlayersPlayScreen.h"

namespace brivio {

class HeadsUpScreenManager;

class HeadsUpPlayScreen : public TwoPlayersPlayScreen {
public:
    HeadsUpPlayScreen();

private:
    void onResumeCachedTurn() override;
    void turnFinished() override;

    std::shared_ptr<HeadsUpScreenManager> manager_;
};

} // namespace brivio
