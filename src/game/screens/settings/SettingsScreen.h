#pragma once

#include "game/controls/home/HomeRow.h"
#include "game/screens/HeadedScreen.h"

namespace brivio {

class HomeListItem;

/// The account, the avatar, the two switches, friends and tickets, the about screen and the tutorial. It is built
/// anew each time it is shown, so that it shows what its side screens have changed.
class SettingsScreen : public HeadedScreen {
public:
    SettingsScreen();

private:
    void initialize() override;

    void addAccountSection();
    void addAvatarSection();
    void addSwitchesSection();
    void addFriendsSection();
    void addTicketsSection();
    void addAboutSection();
    void addTutorialButton();
    void addBlank();

    /// Top texts are left-aligned unless the row says otherwise.
    Ptr<HomeListItem> addRow(RowPlace place, const QString& text, ui::ObjectPtr accessory, ui::ObjectPtr icon = {});
    void addSwitch(RowPlace place, const QString& text, bool isOn, void (SettingsScreen::*changed)(bool));

    void notificationsChanged(bool isOn);
    void soundsChanged(bool isOn);
};

} // namespace brivio
