/*
 * Holds the achievement, the continue action and the controls for one celebration; the action is
 * given by the owner, so the content does not know where it leads.
 */
#pragma once

#include "game/controls/achievement/AchievementCompletedMC.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"

namespace brivio {

/// The won achievement's animation, then its share and continue buttons.
class AchievementCompletedScreenContent : public ui::Group {
public:
    // Design pixels between the button row and the bottom edge.
    static constexpr double PADDING = 40;
    static constexpr double GAP = 25;

    AchievementCompletedScreenContent(Ref<Achievement> achievement, std::function<void()> onContinue);

private:
    void initialize() override;

    Ref<Achievement> achievement_;
    std::function<void()> onContinue_;
    Ptr<AchievementCompletedMC> mc_;
    Ptr<ui::Button> shareBtn_;
    Ptr<ui::Button> continueBtn_;
    // Holds both buttons, so one visibility change reveals them together.
    ui::ControlPtr bottomGroup_;
};

} // namespace brivio
