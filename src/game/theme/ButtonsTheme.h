/*
 * Holds the names under which button looks are registered, and the two values that mark pressed
 * and disabled buttons. init() connects each name to a function that styles a button, and a
 * control then asks for its look by name. A new name needs an entry in the implementation as well,
 * either a row in the table of coloured styles or an initializer of its own.
 */
#pragma once

#include "platform/display/Types.h"

namespace brivio {

/// The styles of buttons, toggle buttons and button groups. A button without a style is yellow.
class ButtonsTheme {
public:
    // Tint of pressed skins and icons. Each channel is 0xCC, 204 of 255, so the tint is a neutral
    // grey of 80 percent.
    static constexpr display::Rgb DEFAULT_DOWN_COLOR = 0xCCCCCC;
    // Alpha of disabled skins, icons and labels. PLAY_JOKER_COUNTDOWN replaces it for its skin and
    // label, and the correct and wrong answers keep an opaque label.
    static constexpr double DEFAULT_DISABLED_ALPHA = 0.3;

    static constexpr auto BLUE = "Buttons.Blue";
    static constexpr auto GREEN = "Buttons.Green";
    static constexpr auto ORANGE = "Buttons.Orange";
    static constexpr auto RED = "Buttons.Red";
    static constexpr auto YELLOW = "Buttons.Yellow";
    // In the plain colours, extra small, small and medium fix the width at 110, 193 and 264 design
    // pixels at the usual height. Big and huge leave the width free and raise the height to 94 and
    // 110 instead.
    static constexpr auto GREEN_EXTRASMALL = "Buttons.Green.ExtraSmall";
    static constexpr auto BLUE_SMALL = "Buttons.Blue.Small";
    static constexpr auto GREEN_SMALL = "Buttons.Green.Small";
    static constexpr auto ORANGE_SMALL = "Buttons.Orange.Small";
    static constexpr auto RED_SMALL = "Buttons.Red.Small";
    static constexpr auto YELLOW_SMALL = "Buttons.Yellow.Small";
    static constexpr auto BLUE_MEDIUM = "Buttons.Blue.Medium";
    static constexpr auto GREEN_MEDIUM = "Buttons.Green.Medium";
    static constexpr auto ORANGE_MEDIUM = "Buttons.Orange.Medium";
    static constexpr auto RED_MEDIUM = "Buttons.Red.Medium";
    static constexpr auto YELLOW_MEDIUM = "Buttons.Yellow.Medium";
    static constexpr auto BLUE_TINY = "Buttons.Blue.Tiny";
    // The one name here registered for both buttons and toggle buttons. The other looks work for
    // one of the two only.
    static constexpr auto GREEN_BIG = "Buttons.Green.Big";
    static constexpr auto BLUE_BIG = "Buttons.Blue.Big";
    static constexpr auto ORANGE_BIG = "Buttons.Orange.Big";
    static constexpr auto GREEN_HUGE = "Buttons.Green.Huge";
    // The text ends in a dot. Use the constant rather than typing the name, or the lookup will not
    // match.
    static constexpr auto CHAT_SENDER = "Buttons.Chat.Sender.";
    static constexpr auto BACK = "Buttons.Back";
    static constexpr auto FORWARD = "Buttons.Forward";
    static constexpr auto HOME = "Buttons.Home";
    static constexpr auto CHAT = "Buttons.Chat";
    static constexpr auto ACHIEVEMENTS = "Buttons.Achievements";
    static constexpr auto CLOSE_ORANGE = "Buttons.Close.Orange";
    static constexpr auto CLOSE_BLUE = "Buttons.Close.Blue";
    static constexpr auto SETTINGS = "Buttons.Settings";
    static constexpr auto ADD_AS_FRIEND = "Buttons.AddAsFriend";
    static constexpr auto COINS_RANKING = "Buttons.CoinsRanking";
    // One name for both platforms; the symbol on it depends on whether the device runs iOS.
    static constexpr auto SHARE_RESULT = "Buttons.ShareResult";
    static constexpr auto SOCIAL_FACEBOOK = "Buttons.Social.Facebook";
    static constexpr auto SOCIAL_TWITTER = "Buttons.Social.Twitter";
    static constexpr auto SOCIAL_EMAIL = "Buttons.Social.Email";
    static constexpr auto SOCIAL_SMS = "Buttons.Social.Sms";
    static constexpr auto SOCIAL_WHATSAPP = "Buttons.Social.WhatsApp";
    static constexpr auto FACEBOOK = "Buttons.Facebook";
    static constexpr auto FACEBOOK_BIG = "Buttons.Facebook.Big";
    static constexpr auto FRIENDS_BLUE_BIG = "Buttons.Friends.Blue.Big";
    static constexpr auto GREEN_SMALL_COINS = "Buttons.Green.Small.Coins";
    static constexpr auto GREEN_SMALL_COINS_RIGHT = "Buttons.Green.Small.Coins.Right";
    static constexpr auto GREEN_SMALL_TICKETS_RIGHT = "Buttons.Green.Small.Tickets.Right";
    static constexpr auto ORANGE_SMALL_COINS = "Buttons.Orange.Small.Coins";
    // Also the second button of ALERT_DOUBLE_INCENTIVE_GROUP, so a change here shows in those
    // alerts.
    static constexpr auto BLUE_SMALL_VIDEO = "Buttons.Blue.Small.Video";
    static constexpr auto HOME_PLAY = "Buttons.Home.Play";
    static constexpr auto HOME_WARNING = "Buttons.Home.Warning";
    static constexpr auto HOME_GIVE_UP = "Buttons.Home.GiveUp";
    static constexpr auto HOME_GAME_OVER = "Buttons.Home.GameOver";
    static constexpr auto HOME_NUDGE = "Buttons.Home.Nudge";
    static constexpr auto HOME_EXPIRED = "Buttons.Home.Expired";
    static constexpr auto HOME_OVERDUE = "Buttons.Home.Overdue";
    static constexpr auto SHAKE_THEMES = "Buttons.ThemePicker.Shake";
    static constexpr auto PLAY_JOKER = "Buttons.PlayScreen.Joker";
    static constexpr auto PLAY_JOKER_COUNTDOWN = "Buttons.PlayScreen.Joker.Countdown";
    static constexpr auto ROAMLY_SINGLE_NEW = "Buttons.Roamly.SingleNew";
    static constexpr auto ROAMLY_SINGLE = "Buttons.Roamly.Single";
    static constexpr auto TEXT_BLUE = "Buttons.Text.Blue";
    static constexpr auto PLAY_ANSWER = "Buttons.PlayScreen.Answer";
    static constexpr auto PLAY_ANSWER_CORRECT = "Buttons.PlayScreen.Answer.Correct";
    static constexpr auto PLAY_ANSWER_WRONG = "Buttons.PlayScreen.Answer.Wrong";
    static constexpr auto ROAMLY_AVATAR_PROFILE = "Buttons.Roamly.AvatarProfile";
    // This and the next two are for toggle buttons, as they have a look for the selected state.
    static constexpr auto CHECKBOX = "Buttons.Checkbox";
    static constexpr auto CHECK_ALL = "Buttons.CheckAll";
    static constexpr auto RANKINGS_TAB = "Buttons.Rankings.Tab";
    // The names from here on are for button groups. They set the layout and choose the button
    // styles by position, so the order in which an alert lists its two buttons decides their
    // colours: in ALERT_DOUBLE_BUTTON_GROUP the first is red and the last green.
    static constexpr auto ALERT_SINGLE_BUTTON_GROUP = "Buttons.Group.Alert.Single";
    static constexpr auto ALERT_SINGLE_ORANGE_BUTTON_GROUP = "Buttons.Group.Alert.Single.Orange";
    static constexpr auto ALERT_DOUBLE_BUTTON_GROUP = "Buttons.Group.Alert.Double";
    static constexpr auto ALERT_DOUBLE_INCENTIVE_GROUP = "Buttons.Group.Alert.DoubleIncentive";
    static constexpr auto ALERT_INCENTIVE_OFFERWALL_GROUP = "Buttons.Group.Alert.IncentiveOfferwall";
    static constexpr auto ALERT_DOUBLE_TUTORIAL_GROUP = "Buttons.Group.Alert.DoubleTutorial";

    // Call it before the first button is styled.
    static void init();
};

} // namespace brivio
