/*
 * Registers the looks of buttons, toggle buttons and button groups under the names in
 * ButtonsTheme. Most buttons are rows of one table: a Colored record holds the measures in design
 * pixels, defaultColoredInitializer() turns it into skins, label, icon and size, and a row's
 * optional finish function then adjusts the result. Looks that do not fit the table have
 * initializers of their own. Registration only stores names and functions; the images are made
 * when a button is styled, a new set for each button.
 */
#include "game/theme/ButtonsTheme.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/assets/Fonts.h"
#include "game/device/Device.h"
#include "game/theme/LabelsTheme.h"
#include "platform/ui/ButtonGroup.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/StyleProvider.h"
#include "platform/ui/ToggleSwitch.h"

namespace brivio {

namespace {

using B = ButtonsTheme;
using ui::Button;
using ui::ToggleButton;

constexpr QRgb white = 0xFFFFFF;
constexpr QRgb blueGlow = 0x0D6380;
constexpr QRgb greenGlow = 0x327F0C;
constexpr QRgb orangeGlow = 0x983F09;
constexpr QRgb redGlow = 0x80340D;
constexpr Insets defaultPadding{14, 16, 16, 16};
constexpr auto secondary = ArtGroup::Secondary;

// Ties a piece of skin art to the colour of the label's outline on it and to the art group it is
// looked up in. A skin that names no group is looked up in App.
struct Skin {
    const char* symbol;
    QRgb glow;
    ArtGroup group = ArtGroup::App;
};

constexpr Skin blue{"ButtonBlue", blueGlow};
constexpr Skin green{"ButtonGreen", greenGlow};
constexpr Skin orange{"ButtonOrange", orangeGlow};
constexpr Skin red{"ButtonRed", redGlow};
constexpr Skin yellow{"ButtonYellow", 0x986B10, secondary};
constexpr Skin pink{"ButtonPink", 0x723D59};
constexpr Skin pinkNew{"ButtonPinkNew", 0x723D59};
constexpr Skin smallBlue{"ButtonBlueSmall", blueGlow, secondary};
constexpr Skin smallGreen{"ButtonGreenSmall", greenGlow, secondary};
constexpr Skin smallOrange{"ButtonOrangeSmall", orangeGlow, secondary};

// A null symbol means a button without an icon. The offset is in design pixels and is converted in
// setIcon().
struct Icon {
    const char* symbol = nullptr;
    ArtGroup group = ArtGroup::App;
    QPointF offset{0, 2};
    Align side = Align::Left;
};

/// A button on a coloured skin with an outlined white label, in design pixels.
struct Colored {
    Skin skin;
    double fontSize = 34;
    double blur = 8;
    /// Free when 0.
    double width = 0;
    // Passed to setHeight(), which sets no maximum, so this is the least height and not a fixed
    // one.
    double height = 78;
    Insets padding = defaultPadding;
    Icon icon;
    double gap = 0;
};

// One row of the table. The finish function runs after the look has been applied, so what it sets
// wins over the look; null leaves the look as it is.
struct ColoredStyle {
    const char* name;
    Colored look;
    void (*finish)(Button&) = nullptr;
};

// The three standard widths, in design pixels. Rows that use none of them give a number or leave
// the width free.
constexpr double extraSmall = 110;
constexpr double small = 193;
constexpr double medium = 264;

// Minimum and maximum are equal, so a long label cannot widen the button. Use it only where the
// text is known to fit.
void setWidth(Button& button, double width)
{
    button.setWidth(dp(width));
    button.setMinWidth(dp(width));
    button.setMaxWidth(dp(width));
    button.setMinTouchWidth(dp(width));
}

// Leaves the maximum height alone, so the button may still grow. setFixedSize() adds the maximum
// for art that must keep its size.
void setHeight(Button& button, double height)
{
    button.setHeight(dp(height));
    button.setMinHeight(dp(height));
    button.setMinTouchHeight(dp(height));
}

void setFixedSize(Button& button, double width, double height)
{
    setWidth(button, width);
    setHeight(button, height);
    button.setMaxHeight(dp(height));
}

// Changes the image it is given and returns that same image, so the caller must pass one that no
// other state uses. faded() works the same way.
Ptr<display::Image> pressed(Ptr<display::Image> image)
{
    image->setColor(B::DEFAULT_DOWN_COLOR);
    return image;
}

Ptr<display::Image> faded(Ptr<display::Image> image)
{
    image->setAlpha(B::DEFAULT_DISABLED_ALPHA);
    return image;
}

// Calls makeImage once for each state. With a single shared image, the tint of the pressed state
// and the alpha of the disabled one would show in the normal state too.
ui::StateSkins inThreeStates(const std::function<Ptr<display::Image>()>& makeImage)
{
    return {.up = makeImage(), .down = pressed(makeImage()), .disabled = faded(makeImage())};
}

Ptr<display::Image> getSkin(const Skin& skin)
{
    return assetsOf(skin.group).getScale9(skin.symbol, true);
}

// All button labels made here are bold. Without filters the text is plain, as in finishTiny().
vec::TextFormat labelFormat(const char* font, double size, QRgb color, vec::Filters filters = {})
{
    return LabelsTheme::getFactory(
        {.font = font, .size = size, .color = color, .bold = true, .filters = std::move(filters)});
}

// The defaults for size and blur repeat those of Colored, so that rankingsTabInitializer(), which
// has no Colored, gets the same label as a plain coloured button. Change them together.
vec::TextFormat outlinedLabel(QRgb glow, double size = 34, double blur = 8)
{
    return labelFormat(Fonts::LATO_BLACK, size, white, {vec::Filter::glow(glow, 1, blur, 15)});
}

void setIcon(Button& button, const Icon& icon)
{
    // Holds a reference to the icon, which is enough because inThreeStates() runs it before this
    // function returns.
    const auto makeImage = [&icon] { return assetsOf(icon.group).getFixed(icon.symbol, true); };
    // Without a symbol an empty set is assigned, which also removes icons that the button had
    // before.
    button.setIcons(icon.symbol ? inThreeStates(makeImage) : ui::StateSkins());
    button.setIconOffset(dp(icon.offset.x()), dp(icon.offset.y()));
    button.setIconPosition(icon.side);
}

// The common base of the coloured looks. Finish functions and checkAllInitializer() rely on the
// skins, label and icons being in place when it returns.
void defaultColoredInitializer(Button& button, const Colored& look)
{
    button.setSkins(inThreeStates([&look] { return getSkin(look.skin); }));
    button.setLabelFormat(outlinedLabel(look.skin.glow, look.fontSize, look.blur));
    // The label has its own alpha for the disabled state, because fading the disabled skin and
    // icon does not reach the text.
    button.setDisabledLabelAlpha(B::DEFAULT_DISABLED_ALPHA);
    button.setQuickHitAreaEnabled(true);
    button.setPadding(dp(look.padding));
    button.setGap(dp(look.gap));
    setIcon(button, look.icon);
    setHeight(button, look.height);
    // A width of 0 sets no limits, and the button can follow its content. B::BLUE stays free this
    // way, while B::BLUE_SMALL is held at 193.
    if (look.width > 0)
        setWidth(button, look.width);
}

// Larger text on a taller button of free width. The blur of the outline grows with the text, from
// 8 at size 34 to 9 at size 40.
Colored big(const Skin& skin)
{
    return {.skin = skin, .fontSize = 40, .blur = 9, .height = 94, .padding = {22, 16, 26, 16}};
}

// An icon button, 71 by 71 unless a width is given: the forward and share buttons use 94 by 71.
// The icon must be in the Secondary group.
Colored square(const Skin& skin, const char* icon, double width = 71)
{
    return {.skin = skin, .width = width, .height = 71, .icon = {icon, secondary}};
}

// Like square() but 100 by 100. The offset can be given, as the Facebook symbol needs {7, 6} where
// the others keep {0, 2}.
Colored social(const Skin& skin, const char* icon, QPointF offset = {0, 2})
{
    return {.skin = skin, .width = 100, .height = 100, .icon = {icon, secondary, offset}};
}

// The icon's group is a parameter since the two rows that use this take their symbols from
// different groups. The padding is tighter than in big(), at the same height of 94.
Colored bigBlueWith(const char* icon, ArtGroup group)
{
    return {.skin = blue,
            .fontSize = 36,
            .height = 94,
            .padding = {4, 20, 6, 20},
            .icon = {icon, group, {0, 0}},
            .gap = 10};
}

// A price with the currency's symbol beside it. The side decides whether the symbol stands before
// or after the amount.
Colored price(const Skin& skin, const char* icon, Align side)
{
    return {.skin = skin, .width = small, .icon = {.symbol = icon, .side = side}, .gap = 10};
}

// The same width for each of these buttons, so that they line up whatever their label says. The
// icon's offset is 1 instead of the usual 2.
Colored homeRow(const Skin& skin, const char* icon)
{
    return {.skin = skin, .width = small, .icon = {.symbol = icon, .offset = {0, 1}}};
}

// Replaces the outlined label by a plain one of size 22, so the font size, blur and glow of the
// row have no effect. The maximum equals the row's height of 71, which makes the height fixed.
void finishTiny(Button& button)
{
    button.setLabelFormat(labelFormat(Fonts::LATO_BLACK, 22, white));
    button.setMaxHeight(71_dp);
}

void finishTicketsPrice(Button& button)
{
    const ui::ObjectPtr& icon = button.icons().up;
    icon->setScale(50_dp / icon->height());
}

// Keeps the countdown readable while the button is disabled: the skin goes from an alpha of 0.3 to
// 0.6 and the label to full opacity. The disabled icon keeps its 0.3. The row must have a disabled
// skin, which defaultColoredInitializer() provides.
void finishJokerCountdown(Button& button)
{
    button.skins().disabled->setAlpha(0.6);
    button.setDisabledLabelAlpha(1);
}

// clang-format off
std::vector<ColoredStyle> coloredStyles()
{
    // What a row leaves out keeps the default of Colored: {B::BLUE, {blue}} means size 34, blur 8,
    // height 78, free width and no icon. The share icon is chosen by the device at the moment the
    // table is built, which is when the theme is initialised.
    return {
        {B::BLUE,             {blue}},
        {B::GREEN,            {green}},
        {B::ORANGE,           {orange}},
        {B::RED,              {red}},
        {B::YELLOW,           {yellow}},
        {B::GREEN_EXTRASMALL, {.skin = green, .fontSize = 24, .width = extraSmall}},
        {B::BLUE_SMALL,       {.skin = blue, .width = small}},
        {B::GREEN_SMALL,      {.skin = green, .width = small}},
        {B::ORANGE_SMALL,     {.skin = orange, .width = small}},
        {B::RED_SMALL,        {.skin = red, .width = small}},
        {B::YELLOW_SMALL,     {.skin = yellow, .width = small}},
        {B::BLUE_MEDIUM,      {.skin = blue, .width = medium}},
        {B::GREEN_MEDIUM,     {.skin = green, .width = medium}},
        {B::ORANGE_MEDIUM,    {.skin = orange, .width = medium}},
        {B::RED_MEDIUM,       {.skin = red, .width = medium}},
        {B::YELLOW_MEDIUM,    {.skin = yellow, .width = medium}},
        {B::BLUE_TINY,        {.skin = smallBlue, .width = 185, .height = 71}, finishTiny},
        {B::GREEN_BIG,        big(green)},
        {B::BLUE_BIG,         big(blue)},
        {B::ORANGE_BIG,       big(orange)},
        {B::GREEN_HUGE,       {.skin = green, .fontSize = 48, .blur = 10, .height = 110, .padding = {28, 16, 32, 16}}},
        {B::CHAT_SENDER,      {.skin = smallBlue, .fontSize = 28, .height = 71}},

        {B::BACK,             square(smallBlue, "BackSymbol")},
        {B::FORWARD,          square(smallBlue, "ForwardSymbol", 94)},
        {B::HOME,             square(smallBlue, "HomeSymbol")},
        {B::CHAT,             square(smallBlue, "ChatSymbol")},
        {B::ACHIEVEMENTS,     square(smallBlue, "AchievementsSymbol")},
        {B::CLOSE_ORANGE,     square(smallOrange, "CloseSymbolOrange")},
        {B::CLOSE_BLUE,       square(smallBlue, "CloseSymbolBlue")},
        {B::SETTINGS,         square(smallBlue, "SettingsSymbol")},
        {B::ADD_AS_FRIEND,    square(smallGreen, "AddAsFriendSymbol")},
        {B::COINS_RANKING,    square(smallBlue, "RankingSymbol")},
        {B::SHARE_RESULT,     square(smallBlue, Device::isIos() ? "ShareResultIosSymbol" : "ShareResultAndroidSymbol", 94)},
        {B::SOCIAL_FACEBOOK,  social(smallBlue, "FacebookSymbolWhite", {7, 6})},
        {B::SOCIAL_TWITTER,   social(smallBlue, "TwitterSymbol")},
        {B::SOCIAL_EMAIL,     social(smallGreen, "EmailSymbol")},
        {B::SOCIAL_SMS,       social(smallGreen, "SmsSymbol")},
        {B::SOCIAL_WHATSAPP,  social(smallGreen, "WhatsAppSymbol")},

        {B::FACEBOOK, {.skin = blue, .padding = {4, 16, 6, 16}, .icon = {.symbol = "FacebookSymbol", .offset = {0, 0}},
                       .gap = 10}},
        {B::FACEBOOK_BIG,              bigBlueWith("FacebookSymbol", ArtGroup::App)},
        {B::FRIENDS_BLUE_BIG,          bigBlueWith("PremiumCustomAvatarSymbol", secondary)},
        {B::GREEN_SMALL_COINS,         price(green, "CoinsBtnGreenSymbol", Align::Left)},
        {B::GREEN_SMALL_COINS_RIGHT,   price(green, "CoinsBtnGreenSymbol", Align::Right)},
        {B::GREEN_SMALL_TICKETS_RIGHT, price(green, "PlayerAssetTournamentTicketsSymbol", Align::Right), finishTicketsPrice},
        {B::ORANGE_SMALL_COINS,        price(orange, "CoinsBtnOrangeSymbol", Align::Left)},
        {B::BLUE_SMALL_VIDEO,          {.skin = blue, .fontSize = 30, .width = small, .icon = {"VideoSymbol"}, .gap = 7}},

        {B::HOME_PLAY,      homeRow(green, "HomeButtonPlaySymbol")},
        {B::HOME_WARNING,   {.skin = orange, .fontSize = 30, .width = small}},
        {B::HOME_GIVE_UP,   homeRow(red, "HomeButtonGiveUpSymbol")},
        {B::HOME_GAME_OVER, homeRow(red, "HomeButtonGameOverSymbol")},
        {B::HOME_NUDGE,     homeRow(orange, "HomeButtonNudgeSymbol")},
        {B::HOME_EXPIRED,   homeRow(red, "HomeButtonExpiredSymbol")},
        {B::HOME_OVERDUE,   homeRow(orange, "HomeButtonOverdueSymbol")},

        {B::SHAKE_THEMES, {.skin = blue, .padding = {4, 40, 6, 40},
                           .icon = {.symbol = "ShakeThemeSymbol", .offset = {0, 0}}, .gap = 35}},
        {B::PLAY_JOKER, {.skin = orange, .padding = {4, 80, 6, 70}, .icon = {"JostleQuestionSymbol"}, .gap = 35}},
        {B::PLAY_JOKER_COUNTDOWN, {.skin = orange, .fontSize = 40, .padding = {4, 80, 6, 32},
                                   .icon = {"JostleQuestionSymbol"}, .gap = 60}, finishJokerCountdown},
        {B::ROAMLY_SINGLE_NEW, {.skin = pinkNew, .height = 94, .padding = {22, 60, 26, 16}, .icon = {"RoamlySymbol"},
                                .gap = 35}},
        {B::ROAMLY_SINGLE, {.skin = pink, .height = 94, .icon = {"RoamlySymbol"}, .gap = 35}},
    };
}
// clang-format on

void noSkinInitializer(Button& button)
{
    // Only the skin is given, so the look is that of B::YELLOW.
    defaultColoredInitializer(button, {yellow});
}

// Text only: no skins are set, but padding and height match a coloured button, so the two can
// stand in one row.
void textBlueInitializer(Button& button)
{
    button.setPadding(dp(defaultPadding));
    setHeight(button, 78);
    button.setLabelFormat(
        labelFormat(Fonts::LATO_BOLD, 28, 0x9BE1F9, {vec::Filter::dropShadow(2, 90, 0x000000, 0.6, 2, 1, 2)}));
}

void setAnswerLook(Button& button, ui::StateSkins skins, QRgb color, const vec::Filter& glow)
{
    // Has to come before the skins are moved away in the next statement. With a disabled skin the
    // label fades to 0.3 along with it; without one, as for the correct and wrong answers, the
    // label stays at full opacity when the button is disabled.
    button.setDisabledLabelAlpha(skins.disabled ? B::DEFAULT_DISABLED_ALPHA : 1);
    button.setSkins(std::move(skins));
    button.setLabelFormat(labelFormat(Fonts::LATO_BOLD, 34, color, {glow}));
    button.setPadding(dp(defaultPadding));
    setHeight(button, 88);
}

void playAnswerInitializer(Button& button)
{
    // Makes a new image at each call, because faded() changes the one it gets and the normal state
    // must stay opaque.
    const auto skin = [] { return PlayScreenAssets::getScale9("ButtonAnswer"); };
    setAnswerLook(button, {.up = skin(), .disabled = faded(skin())}, 0x192430, vec::Filter::glow(white, 0.8, 12, 2, 3));
}

// One skin only. The button can be disabled once the answer is shown and its label does not fade.
void playAnswerCorrectInitializer(Button& button)
{
    setAnswerLook(button, {PlayScreenAssets::getScale9("ButtonAnswerCorrect")}, white,
                  vec::Filter::glow(0x2F8100, 1, 8, 10));
}

void playAnswerWrongInitializer(Button& button)
{
    setAnswerLook(button, {PlayScreenAssets::getScale9("ButtonAnswerWrong")}, white,
                  vec::Filter::glow(redGlow, 1, 8, 10));
}

// The art is the whole button: no label format is set, and the pressed state is a tinted second
// copy of the same image.
void roamlyAvatarProfileInitializer(Button& button)
{
    button.setSkins({AppAssets::getFixed("RoamlyProfileBtn"), pressed(AppAssets::getFixed("RoamlyProfileBtn"))});
    button.setQuickHitAreaEnabled(true);
    setHeight(button, 45);
}

void toggleSwitchThumbInitializer(Button& thumb)
{
    thumb.setSkins({getSkin(smallBlue)});
    // The thumb is 62 high and the track 58, so the thumb stands out by 2 above and below when
    // centred.
    setFixedSize(thumb, 90, 62);
}

void toggleSwitchTrackInitializer(Button& track)
{
    track.setSkins({AppAssets::getFixed("ToggleSwitchTrackBG")});
    setFixedSize(track, 189, 58);
}

void checkboxInitializer(ToggleButton& button)
{
    button.setSkins(
        {.up = SecondaryAssets::getFixed("CheckboxUpBG"), .selected = SecondaryAssets::getFixed("CheckboxSelectedBG")});
    setFixedSize(button, 74, 62);
}

// Starts as an ordinary coloured button and then adds what only a toggle has, the icons for its
// selected state.
void checkAllInitializer(ToggleButton& button)
{
    defaultColoredInitializer(button,
                              {.skin = smallBlue,
                               .fontSize = 26,
                               .blur = 6,
                               .width = 185,
                               .height = 60,
                               .icon = {"CheckAllUpSymbol", secondary},
                               .gap = 10});
    // Works on a copy of the set because setIcons() takes a whole one: assigning only the two
    // selected icons would lose the three that defaultColoredInitializer() made.
    ui::StateSkins icons = button.icons();
    icons.selected = SecondaryAssets::getFixed("CheckAllSelectedSymbol");
    icons.selectedDown = pressed(SecondaryAssets::getFixed("CheckAllSelectedSymbol"));
    button.setIcons(icons);
}

void rankingsTabInitializer(ToggleButton& button)
{
    button.setSkins({.up = getSkin(blue), .selected = getSkin(orange)});
    button.setLabelFormat(outlinedLabel(blueGlow));
    // The outline changes with the skin, or a selected orange tab would keep the blue glow around
    // its text.
    button.setSelectedLabelFormat(outlinedLabel(orangeGlow));
    button.setQuickHitAreaEnabled(true);
    button.setPadding(dp(defaultPadding));
    setHeight(button, 78);
}

void addButtonStyles(ui::StyleProvider<Button>& styles)
{
    for (const ColoredStyle& style : coloredStyles()) {
        // The row is copied into the function. The table is a temporary that is gone after the
        // loop, while the function runs whenever a button is styled later.
        styles.add(style.name, [style](Button& button) {
            defaultColoredInitializer(button, style.look);
            if (style.finish)
                style.finish(button);
        });
    }
    styles.setDefault(noSkinInitializer);
    // Buttons in a group without button styles of its own look like the default button.
    styles.add(ui::ButtonGroup::BUTTON_STYLE, noSkinInitializer);
    styles.add(B::TEXT_BLUE, textBlueInitializer);
    styles.add(B::PLAY_ANSWER, playAnswerInitializer);
    styles.add(B::PLAY_ANSWER_CORRECT, playAnswerCorrectInitializer);
    styles.add(B::PLAY_ANSWER_WRONG, playAnswerWrongInitializer);
    styles.add(B::ROAMLY_AVATAR_PROFILE, roamlyAvatarProfileInitializer);
    styles.add(ui::ToggleSwitch::THUMB_STYLE, toggleSwitchThumbInitializer);
    styles.add(ui::ToggleSwitch::ON_TRACK_STYLE, toggleSwitchTrackInitializer);
    styles.add(ui::ScrollBar::THUMB_STYLE, [](Button&) {}); // It keeps the skin that the scroll bar gave it.
}

void addToggleButtonStyles(ui::StyleProvider<ToggleButton>& styles)
{
    styles.add(B::CHECKBOX, checkboxInitializer);
    styles.add(B::CHECK_ALL, checkAllInitializer);
    styles.add(B::RANKINGS_TAB, rankingsTabInitializer);
    // Toggle buttons have their own provider, so the name registered for plain buttons has to be
    // registered here again to work for them.
    styles.add(B::GREEN_BIG, [](Button& button) { defaultColoredInitializer(button, big(green)); });
}

// Spacing and button styles of a group in an alert. The styles are given by position, for all
// buttons or for the first and the last, and must be names that addButtonStyles() registers.
struct AlertGroupStyle {
    const char* name;
    double gap;
    ui::PositionStyles buttons;
};

// clang-format off
const AlertGroupStyle alertGroupStyles[] = {
    {B::ALERT_SINGLE_BUTTON_GROUP,         0, {.all = B::GREEN_MEDIUM}},
    {B::ALERT_SINGLE_ORANGE_BUTTON_GROUP,  0, {.all = B::ORANGE_MEDIUM}},
    {B::ALERT_DOUBLE_BUTTON_GROUP,        60, {.first = B::RED_SMALL, .last = B::GREEN_SMALL}},
    {B::ALERT_DOUBLE_INCENTIVE_GROUP,     60, {.first = B::GREEN_SMALL, .last = B::BLUE_SMALL_VIDEO}},
    {B::ALERT_INCENTIVE_OFFERWALL_GROUP,  60, {.first = B::GREEN_SMALL, .last = B::BLUE_SMALL}},
    {B::ALERT_DOUBLE_TUTORIAL_GROUP,      60, {.first = B::GREEN_SMALL, .last = B::BLUE_SMALL}},
};
// clang-format on

void buttonGroupInitializer(ui::ButtonGroup& group)
{
    group.setMinWidth(560_dp);
    group.setGap(18_dp);
}

void addGroupStyles(ui::StyleProvider<ui::ButtonGroup>& styles)
{
    styles.setDefault(buttonGroupInitializer);
    for (const AlertGroupStyle& style : alertGroupStyles) {
        // A reference is enough here, unlike for the coloured rows, since alertGroupStyles lives
        // as long as the program.
        styles.add(style.name, [&style](ui::ButtonGroup& group) {
            // The first value is the gap from the table: two small buttons take 193 + 60 + 193 =
            // 446 design pixels. Groups with a single button have no use for a gap and give 0.
            group.setLayout(ui::HorizontalLayout{dp(style.gap), 30_dp, Align::Center, Align::Middle});
            group.setButtonStyles(style.buttons);
        });
    }
}

} // namespace

// Needs no particular order among the three calls, as each fills a different provider. A button
// has to be styled after this to find its name.
void ButtonsTheme::init()
{
    addButtonStyles(ui::styles<Button>());
    addToggleButtonStyles(ui::styles<ToggleButton>());
    addGroupStyles(ui::styles<ui::ButtonGroup>());
}

} // namespace brivio
