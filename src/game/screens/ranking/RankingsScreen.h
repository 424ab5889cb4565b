#pragma once

#include "game/Design.h"
#include "game/controls/Groups.h"
#include "game/screens/HeadedScreen.h"
#include "platform/ui/GroupedList.h"
#include "platform/ui/TabBar.h"

namespace brivio {

/// The ranking of the player among their friends, worked out on the device.
class FriendsRankingsScreen : public ui::GroupedList {
public:
    FriendsRankingsScreen();

private:
    QSizeF arrangeContent(const ui::Room& view) override;

    /// Under the player's own row while no friend stands beside it.
    ui::ControlPtr aloneNote_;
};

/// The best players, shown from the device's copy at once and again when the backend has answered.
class GlobalRankingsScreen : public ui::GroupedList {
public:
    GlobalRankingsScreen();

private:
    void initialize() override;
    void display();

    ui::ControlPtr loading_;
};

/// The two rankings on two tabs. The tab lasts as long as the home flow, until the player goes back.
class RankingsScreen : public HeadedScreen {
public:
    static constexpr int FRIENDS_TAB = 0;
    static constexpr int GLOBAL_TAB = 1;

    RankingsScreen();

    [[nodiscard]] int previousTab() const;
    void setPreviousTab(int tab);

private:
    void initialize() override;
    void transitionComplete() override;
    void backButtonTriggered() override;
    void tabChanged();

    Ptr<ui::TabBar> tabBar_;
    Ptr<HGroup> pages_;
};

} // namespace brivio
