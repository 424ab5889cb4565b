#pragma once

#include "game/screens/ScreenInputs.h"
#include "game/screens/managers/ScreenManager.h"

namespace brivio {

/// What the flows of the three game modes share: they end at home, and show the friend whom the player has overtaken.
class GameScreenManager : public ScreenManager {
protected:
    explicit GameScreenManager(const char* className);

    /// The last overtaking since this flow began.
    [[nodiscard]] const std::optional<JostledRankingFriendEvent>& jostledFriend() const { return jostledFriend_; }
    /// Appends a screen that achievements and an advert may follow.
    void addLastScreen(ScreenDescriptor descriptor);
    /// Appends the results and then the overtaken friend, if any, as the last screens of a game.
    void addResults(const ScreenDescriptor& results);
    void logCreation() const;

private:
    std::optional<JostledRankingFriendEvent> jostledFriend_;
};

} // namespace brivio
