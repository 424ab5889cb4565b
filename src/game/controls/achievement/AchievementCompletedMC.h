#pragma once

#include "game/controls/achievement/AchievementWonStars.h"
#include "game/controls/results/ResultsMC.h"
#include "game/model/Types.h"
#include "platform/ui/Label.h"

namespace brivio {

class Achievement;

/// A won achievement's icon bursting out of a flare among stars, under its name and over its description.
class AchievementCompletedMC : public ResultsMC {
public:
    /// The icon's centre lies this far below the middle of the clip, in design pixels.
    static constexpr double OFFSET_Y = -60;
    static constexpr double DURATION = 0.4;

    /// The icon is rendered for this clip alone, and freed with it.
    AchievementCompletedMC(double width, double height, const Achievement& achievement);

    /// Once; calls back when everything is in place.
    void play(std::function<void()> onComplete = {});

private:
    QPointF centre_;
    Ptr<display::Image> flare_;
    Ptr<AchievementWonStars> stars_;
    Ptr<display::Image> icon_;
    Ptr<AchievementWonTopStars> topStars_;
    Ptr<ui::Label> title_;
    /// A dark plate under the description, so that it reads on the bright rays.
    Ptr<display::Image> descriptionPlate_;
    Ptr<ui::Label> description_;
};

} // namespace brivio
