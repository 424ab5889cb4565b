/*
 * Sets the looks of headers, tabs, alerts, text inputs, toggle switches and callouts. Each init()
 * hands functions to the style registries, under a name or as the default of a control type, while
 * the callout factory goes to ui::Callout itself. Those functions scale sizes and fetch images
 * when they run on a control, not when init() registers them. Alerts and headers are tied by name:
 * an alert style passes on the name of a header style that HeadersTheme::init() adds.
 */
#include "game/theme/ControlThemes.h"

#include "game/assets/Assets.h"
#include "game/assets/Fonts.h"
#include "game/theme/AppTheme.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/CalloutArrow.h"
#include "game/theme/LabelsTheme.h"
#include "platform/display/Stage.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ButtonGroup.h"
#include "platform/ui/Callout.h"
#include "platform/ui/Header.h"
#include "platform/ui/StyleProvider.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleSwitch.h"

namespace brivio {

namespace {

// Shared by the screen headers and the alert headers. Padding and gap come in design pixels and
// are scaled here, so callers must not scale them first. No maximum height is set:
// headerInitializer adds one, the alert styles do not.
void setHeaderLook(ui::Header& header, const char* background, const Insets& padding, double gap)
{
    // The height constant serves as the minimum width too.
    header.setMinWidth(dp(HeadersTheme::DEFAULT_HEIGHT));
    header.setMinHeight(dp(HeadersTheme::DEFAULT_HEIGHT));
    header.setPadding(dp(padding));
    header.setGap(dp(gap));
    header.setTitleGap(12_dp);
    header.setBackground(SecondaryAssets::getFixed(background));
    header.setTitleFormat(LabelsTheme::getFactory({
        .font = Fonts::GROBOLDOV,
        .size = 36,
        .color = 0xFFFFFF,
        .filters = {vec::Filter::dropShadow(2, 90, 0x000000, 0.75, 1)},
    }));
}

void headerInitializer(ui::Header& header)
{
    setHeaderLook(header, "HeaderBG", {8, 14}, 14);
    header.setMaxHeight(dp(HeadersTheme::DEFAULT_HEIGHT));
}

void logoHeaderInitializer(ui::Header& header)
{
    headerInitializer(header);
    header.setCenterItems({SecondaryAssets::getFixed("LogoSymbol")});
}

void noHeaderInitializer(ui::Header& header)
{
    // Height and title both collapse to zero. A zero size needs no scaling, so this format does
    // not go through getFactory.
    header.setMaxHeight(0);
    header.setHeight(0);
    header.setTitleFormat({.font = Fonts::LATO, .size = 0});
}

void addAlertHeaderStyle(const char* name, const char* background)
{
    // The lambda keeps the bare pointer and reads it each time a header is styled, so the string
    // must live as long as the style. The literals that init() passes do.
    ui::styles<ui::Header>().add(name, [background](ui::Header& header) {
        setHeaderLook(header, background, {8.5, 14}, 8);
    });
}

// One callable for the three home tabs, which differ only in images and minimum width.
struct HomeTabStyle {
    const char* skin;
    const char* icon;
    const char* selectedIcon;
    double minWidth;

    void operator()(ui::ToggleButton& tab) const
    {
        tab.setSkins({AppAssets::getScale3(skin)});
        tab.setIcons({.up = AppAssets::getFixed(icon), .selected = AppAssets::getFixed(selectedIcon)});
        AppTheme::setMinSize(tab, minWidth, 62);
    }
};

void rankingsTabBarInitializer(ui::TabBar& bar)
{
    bar.setTabStyleName(ButtonsTheme::RANKINGS_TAB);
    bar.setLayout(ui::HorizontalLayout{15_dp, 15_dp, Align::Justify, Align::Justify});
}

void textInputInitializer(ui::TextInput& input)
{
    constexpr QRgb slate = 0x4A6672;
    input.setBackground(AppAssets::getScale9("TextInputBG"));
    AppTheme::setMinSize(input, 68, 68);
    input.setPadding(dp({14, 18}));
    input.setTextFormat(LabelsTheme::getFactory({.font = Fonts::HELVETICA, .size = 31, .color = slate}));
    input.setPromptFormat(LabelsTheme::getFactory({.font = Fonts::LATO, .size = 24, .color = slate}));
}

void alertInitializer(ui::Alert& alert)
{
    alert.setBackground(SecondaryAssets::getScale9("PopUpBG"));
    alert.setPadding(40_dp);
    alert.setGap(2_dp);
    alert.setMessageFormat(LabelsTheme::getAlertMessageFactory());
    const double width = display::stage().width() - 2 * 40_dp;
    // Equal minimum and maximum pin the width to the stage less a 40_dp margin on either side.
    // With a stage of 640 and 40_dp worth 20, that is 600.
    alert.setMinWidth(width);
    alert.setMaxWidth(width);

    ui::ButtonGroup& buttons = alert.buttonGroup();
    // A style name set beforehand wins. Otherwise the button count decides: two or more take the
    // double style, one or none the single, so the descriptors must be in place before this runs.
    if (buttons.styleNames().isEmpty()) {
        buttons.setStyleName(buttons.descriptors().size() > 1 ? ButtonsTheme::ALERT_DOUBLE_BUTTON_GROUP
                                                              : ButtonsTheme::ALERT_SINGLE_BUTTON_GROUP);
    }
}

void addAlertStyle(const char* name, const char* headerStyle)
{
    ui::styles<ui::Alert>().add(name, [headerStyle](ui::Alert& alert) {
        alertInitializer(alert);
        alert.setHeaderStyleName(headerStyle);
    });
}

void toggleSwitchInitializer(ui::ToggleSwitch& toggle)
{
    toggle.setSize(168_dp, 60_dp);
    // Equal limits hold the switch at this size when a layout would stretch or shrink it.
    toggle.setMinWidth(168_dp);
    toggle.setMaxWidth(168_dp);
    toggle.setMinHeight(60_dp);
    toggle.setMaxHeight(60_dp);
    toggle.setPadding(dp({0, -2}));
}

Ptr<ui::Callout> defaultFactory()
{
    auto callout = make<ui::Callout>();
    callout->setBackground(AppAssets::getScale9("StakeSelectorBubbleBG"));
    callout->setPadding(20_dp);
    callout->setBottomArrow(make<CalloutArrow>());
    return callout;
}

} // namespace

void HeadersTheme::init()
{
    auto& styles = ui::styles<ui::Header>();
    styles.setDefault(headerInitializer);
    styles.add(LOGO, logoHeaderInitializer);
    styles.add(NO_HEADER, noHeaderInitializer);
    addAlertHeaderStyle(ALERT_BLUE, "PopUpHeaderBlueBG");
    addAlertHeaderStyle(ALERT_ORANGE, "PopUpHeaderOrangeBG");
}

void TabBarsTheme::init()
{
    auto& tabs = ui::styles<ui::ToggleButton>();
    tabs.add(HOME_MENU_HEADS_UPS, HomeTabStyle{"HomeMenuBG", "HomeMenuHeadsUpBG", "HomeMenuHeadsUpSelectedBG", 90});
    tabs.add(HOME_MENU_CHALLENGES,
             HomeTabStyle{"HomeMenuBG", "HomeMenuChallengesBG", "HomeMenuChallengesSelectedBG", 80});
    tabs.add(HOME_MENU_TOURNAMENTS,
             HomeTabStyle{"HomeMenuLastBG", "HomeMenuTournamentsBG", "HomeMenuTournamentsSelectedBG", 140});
    ui::styles<ui::TabBar>().add(RANKINGS, rankingsTabBarInitializer);
}

void AlertsTheme::init()
{
    addAlertStyle(BLUE_HEADER, HeadersTheme::ALERT_BLUE);
    addAlertStyle(ORANGE_HEADER, HeadersTheme::ALERT_ORANGE);
    // Shares its header style with BLUE_HEADER, so a change to that header shows in both.
    addAlertStyle(TUTORIAL_HEADER, HeadersTheme::ALERT_BLUE);
    addAlertStyle(TUTORIAL_NO_HEADER, HeadersTheme::NO_HEADER);
}

void TextInputsTheme::init()
{
    ui::styles<ui::TextInput>().setDefault(textInputInitializer);
}

void ToggleSwitchTheme::init()
{
    ui::styles<ui::ToggleSwitch>().setDefault(toggleSwitchInitializer);
}

void CalloutsTheme::init()
{
    // Unlike the styles above, this value is worked out once, when init() runs, so the scale must
    // be set by then.
    ui::Callout::setStagePadding(15_dp);
    ui::Callout::setFactory(defaultFactory);
}

} // namespace brivio
