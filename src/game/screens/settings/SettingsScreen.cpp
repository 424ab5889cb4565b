/*
 * Builds the settings page from top to bottom as blocks of rows set apart by blanks. Rows go
 * through addRow(), which gives them a common margin, icon column and label style. Row buttons run
 * a HomeScreenManager action through inHomeFlow(), while the two switches report back to this
 * class, which stores the new value and then applies it.
 */
#include "game/screens/settings/SettingsScreen.h"

#include "game/AppParams.h"
#include "game/assets/SoundManager.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/home/HomeListItem.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/player/AvatarPicture.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/data/GameData.h"
#include "game/data/Settings.h"
#include "game/localization/getLS.h"
#include "game/model/Player.h"
#include "game/notifhandler/NotifHandler.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/tutorial/Tutorial.h"
#include "game/social/Social.h"
#include "platform/runtime/Logger.h"
#include "platform/ui/ToggleSwitch.h"

namespace brivio {

namespace {

const runtime::Logger logger{"SettingsScreen"};

// Design pixels.
constexpr double SIDE_MARGIN = 10;
constexpr double BLANK = 20;
constexpr double ROW_MARGIN = 15;
constexpr double ICON_SIZE = 80;

using HomeAction = void (HomeScreenManager::*)();

// Taking a pointer to a member lets each row simply name its action. std::mem_fn turns it into a
// callable that receives the manager as its argument, so the button itself holds no manager.
Ptr<ui::Button> rowButton(const QString& label, HomeAction action)
{
    return ControlFactory::getButton(label, ButtonsTheme::BLUE_TINY, [action] { inHomeFlow(std::mem_fn(action)); });
}

/// The blank icon keeps the texts of all rows in one column.
ui::ObjectPtr blankIcon()
{
    return ControlFactory::getSpacer({.width = ICON_SIZE, .height = ICON_SIZE});
}

/// Shows some avatar or other, for the row that leads to the editor.
ui::ObjectPtr someAvatar()
{
    // A throwaway player that only carries the random picture, so the signed-in player's avatar is
    // left alone.
    const auto someone = make<Player>();
    AvatarPicture::setRandomAvatarForPlayer(*someone);
    return make<Avatar>(someone, AvatarOptions::plain(ICON_SIZE));
}

bool showsSendTicketsRow()
{
    // False in one case only: there is a Facebook session and no friend to send tickets to.
    // Without a session the row shows and the friends are not looked up.
    return !Social::hasFacebookSession() || TicketRequestManager::hasFriendsToSendTicketsTo();
}

} // namespace

SettingsScreen::SettingsScreen()
    : HeadedScreen(getLS("SETTINGS_SCREEN_TITLE"))
{
    setLayout(ui::VerticalLayout{.padding = dp({BLANK, SIDE_MARGIN, 2 * BLANK})});
}

void SettingsScreen::initialize()
{
    HeadedScreen::initialize();
    addAccountSection();
    addBlank();
    addAvatarSection();
    addBlank();
    addSwitchesSection();
    addBlank();
    addFriendsSection();
    addBlank();
    addTicketsSection();
    addBlank();
    addAboutSection();
    addBlank();
    addTutorialButton();
}

void SettingsScreen::addAccountSection()
{
    const Ref<Player>& player = GameData::player;
    addRow(RowPlace::Single, player->uniqueUsername,
           rowButton(getLS("SETTINGS_LOGOUT"), &HomeScreenManager::onDisconnect),
           make<Avatar>(player, AvatarOptions::plain(ICON_SIZE)));
}

void SettingsScreen::addAvatarSection()
{
    const auto row = addRow(RowPlace::Single, getLS("SETTINGS_CUSTOM_AVATAR"),
                            rowButton(getLS("SETTINGS_CHANGE_CUSTOM_AVATAR"), &HomeScreenManager::onCustomizeAvatarBtn),
                            someAvatar());
    // Replaces the left-aligned style and the plain text that addRow() has just set, so it has to
    // come after that call. The same string is read again as markup.
    row->topLabel().setStyleName(LabelsTheme::HOME_LIST_BOLD);
    row->setTextTop(getLSMarkup("SETTINGS_CUSTOM_AVATAR"));
}

void SettingsScreen::addSwitchesSection()
{
    addSwitch(RowPlace::First, getLS("SETTINGS_NOTIFICATIONS"), Settings::notificationsEnabled(),
              &SettingsScreen::notificationsChanged);
    addSwitch(RowPlace::Last, getLS("SETTINGS_SOUND"), Settings::soundsEnabled(), &SettingsScreen::soundsChanged);
}

void SettingsScreen::addFriendsSection()
{
    addRow(RowPlace::Single, getLS("SETTINGS_FRIENDS_LIST"),
           rowButton(getLS("SETTINGS_CHANGE_FRIENDS_LIST"), &HomeScreenManager::onFriendListModify));
}

void SettingsScreen::addTicketsSection()
{
    // When ticket requests are inactive the section adds no row at all.
    if (!TicketRequestManager::isActive())
        return;
    // Asked once and kept, so that the first row's place and the presence of the second cannot
    // disagree. The ask row is First when the send row follows and Single when it stands alone.
    const bool withSendRow = showsSendTicketsRow();
    addRow(withSendRow ? RowPlace::First : RowPlace::Single, getLS("SETTINGS_TICKETREQUEST_ASKFOR"),
           rowButton(getLS("SETTINGS_TICKETREQUEST_ASKFOR_BUTTON"), &HomeScreenManager::onAskForTicketBtn));
    if (withSendRow) {
        addRow(RowPlace::Last, getLS("SETTINGS_TICKETREQUEST_SEND"),
               rowButton(getLS("SETTINGS_TICKETREQUEST_SEND_BUTTON"), &HomeScreenManager::onSendTicketBtn));
    }
}

void SettingsScreen::addAboutSection()
{
    addRow(RowPlace::First, getLS("SETTINGS_SCREEN_ABOUT"),
           rowButton(getLS("SETTINGS_SCREEN_SEE_ABOUT"), &HomeScreenManager::onLegalsBtn));
    // The version row has nothing to open, so its accessory is a label where other rows have a
    // button or a switch.
    addRow(RowPlace::Last, getLS("SETTINGS_VERSION"),
           ControlFactory::getLabel(AppParams::VERSION()->toString(), LabelsTheme::HOME_LIST));
}

void SettingsScreen::addTutorialButton()
{
    // Starts the tutorial directly, without going through inHomeFlow() as the row buttons do.
    addChild(ControlFactory::getButton(getLS("SETTINGS_TUTORIAL"), ButtonsTheme::GREEN, [] {
        logger.info("Replaying the tutorial ...");
        Tutorial::start();
    }));
}

void SettingsScreen::addBlank()
{
    addChild(ControlFactory::getSpacer({.height = BLANK}));
}

// Appends to the page, so the order of calls is the order on screen. The place must agree with the
// neighbours added around the row: First, then Last, or Single for a row on its own. The row is
// returned for callers that restyle it, as addAvatarSection() does.
Ptr<HomeListItem> SettingsScreen::addRow(RowPlace place, const QString& text, ui::ObjectPtr accessory,
                                         ui::ObjectPtr icon)
{
    auto row = addChild(make<HomeListItem>(ROW_MARGIN));
    row->setPlace(place);
    // An omitted icon arrives as null and is replaced by the blank one.
    row->setIcon(icon ? std::move(icon) : blankIcon());
    row->topLabel().setStyleName(LabelsTheme::HOME_LIST_BOLD_LEFT);
    row->setPlainTextTop(text);
    row->setAccessory(std::move(accessory));
    return row;
}

void SettingsScreen::addSwitch(RowPlace place, const QString& text, bool isOn, void (SettingsScreen::*changed)(bool))
{
    // Setting the initial state dispatches nothing: only the player's changes are stored.
    const auto toggle = make<ui::ToggleSwitch>(isOn);
    // The listener captures a raw pointer because an owning one, stored in the toggle's own
    // listener, would keep the toggle alive. The state is read when the event fires, so the
    // handler gets the new value.
    toggle->addEventListener(ui::CHANGE, this,
                             [this, changed, toggle = toggle.get()] { (this->*changed)(toggle->isSelected()); });
    addRow(place, text, toggle);
}

void SettingsScreen::notificationsChanged(bool isOn)
{
    // Saved before registering or unregistering, so the stored choice does not depend on how that
    // goes.
    Settings::saveSetting(Settings::ENABLE_NOTIFICATIONS, isOn);
    if (isOn)
        NotifHandler::registerForNotifications();
    else
        NotifHandler::unregister();
}

void SettingsScreen::soundsChanged(bool isOn)
{
    Settings::saveSetting(Settings::ENABLE_SOUNDS, isOn);
    // The sound manager is told as well as the settings, so the switch acts on the running game
    // and not only on the stored value.
    SoundManager::setEnabled(isOn);
}

} // namespace brivio
