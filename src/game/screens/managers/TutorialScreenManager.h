#pragma once

#include "game/model/Types.h"
#include "game/screens/managers/ScreenManager.h"

namespace brivio {

/// The scripted game, its results and the tour of the home screen.
class TutorialScreenManager : public ScreenManager {
public:
    static constexpr auto CLASS_NAME = "TutorialScreenManager";

    /// An anonymous tutorial plays with a made-up player and ends at the welcome screen.
    explicit TutorialScreenManager(bool isAnonymous);

    void setGame(const Ref<HeadsUpGame>& game) { game_ = game; }
    void onTutorialStarted();

private:
    bool isAnonymous_;
    Ref<HeadsUpGame> game_;
};

} // namespace brivio
