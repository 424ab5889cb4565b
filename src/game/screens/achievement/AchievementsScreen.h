#pragma once

#include "game/Design.h"
#include "game/controls/achievement/AchievementProgressDescriptor.h"
#include "game/screens/HeadedScreen.h"
#include "platform/ui/GroupedList.h"

namespace brivio {

/// A row of the achievements list. It only shows: a finger on it scrolls the list.
class AchievementRow : public ui::GroupedListRow {
public:
    void setData(const AchievementProgressDescriptor& descriptor);

private:
    void applyStyle() override;
};

using AchievementsList = ui::GroupedListOf<AchievementProgressDescriptor, AchievementRow>;

/// Every achievement by rank, with the badge of those completed and the progress towards the others. The list is
/// filled once the screen has slid in.
class AchievementsScreen : public HeadedScreen {
public:
    AchievementsScreen();

private:
    void initialize() override;
    void transitionComplete() override;

    Ptr<AchievementsList> list_;
};

} // namespace brivio
