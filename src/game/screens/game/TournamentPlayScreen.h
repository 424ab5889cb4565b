#pragma once

#include "game/screens/game/PlayScreen.h"

namespace brivio {

class TournamentScreenManager;

/// A round against the recorded turns of others. Its questions load under the advert that may come before it, and it
/// starts only when the backend knows.
class TournamentPlayScreen : public PlayScreen {
public:
    TournamentPlayScreen();

private:
    void initialize() override;
    void turnFinished() override;

    void receivedQuestions();
    void onAdClosed();
    void acknowledgeStart();

    std::shared_ptr<TournamentScreenManager> manager_;
    bool isAdClosed_ = false;
    /// The questions are there, and only the advert is in the way.
    bool shouldStartCountDown_ = false;
};

} // namespace brivio
