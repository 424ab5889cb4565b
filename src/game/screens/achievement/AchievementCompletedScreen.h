#pragma once

#include "platform/ui/Screen.h"

namespace brivio {

/// Celebrates the next of the achievements that the player has won and not seen, one screen each.
class AchievementCompletedScreen : public ui::Screen {
public:
    /// It was put before the screen that the player was going back to, and so leaves backwards.
    bool leaveToPreviousScreen = false;

private:
    void initialize() override;
    void leave() const;
};

} // namespace brivio
