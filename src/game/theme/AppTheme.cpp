/*
 * Puts the look of the game in force: default styles for scrolling controls, then the themes of
 * the other controls, then the pop-up manager and overlays. The styles are functions that run
 * later, when a control is styled.
 */
#include "game/theme/AppTheme.h"

#include "game/assets/Assets.h"
#include "game/theme/ButtonsTheme.h"
#include "game/theme/ControlThemes.h"
#include "game/theme/LabelsTheme.h"
#include "game/theme/ListsTheme.h"
#include "game/theme/TweenPopUpManager.h"
#include "platform/display/Quad.h"
#include "platform/ui/Callout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/StyleProvider.h"

namespace brivio {

namespace {

Ptr<ui::ScrollBar> horizontalScrollBarFactory()
{
    const auto thumb = AppAssets::getScale3("ThumbHorizontal");
    // The thumb gets its size along the direction of scrolling only; the vertical factory sets the
    // height instead.
    thumb->setWidth(10_dp);
    return make<ui::ScrollBar>(ui::Direction::Horizontal, thumb, dp({0, 4, 4, 4}));
}

Ptr<ui::ScrollBar> verticalScrollBarFactory()
{
    const auto thumb = AppAssets::getScale3("ThumbVertical");
    thumb->setHeight(10_dp);
    return make<ui::ScrollBar>(ui::Direction::Vertical, thumb, dp({4, 4, 4, 0}));
}

void setScrollBars(ui::Scroller& scroller)
{
    // Passes the functions themselves, so each scroller can have bars of its own.
    scroller.setScrollBarFactories(horizontalScrollBarFactory, verticalScrollBarFactory);
}

} // namespace

void AppTheme::initialize()
{
    ui::styles<ui::PanelScreen>().setDefault(setScrollBars);
    ui::styles<ui::Panel>().setDefault(setScrollBars);
    // Unlike panels, a scroll container gets no bar factories and has its bars turned off.
    ui::styles<ui::ScrollContainer>().setDefault(scrollContainerInitializer);

    HeadersTheme::init();
    ButtonsTheme::init();
    TabBarsTheme::init();
    ListsTheme::init();
    LabelsTheme::init();
    TextInputsTheme::init();
    ToggleSwitchTheme::init();

    ui::PopUps::setManager(std::make_unique<TweenPopUpManager>());
    ui::PopUps::setOverlayFactory(popUpOverlayFactory);
    AlertsTheme::init();
    CalloutsTheme::init();
    // Callouts take the same dimmed overlay as pop-ups, through a setting of their own.
    ui::Callout::setOverlayFactory(popUpOverlayFactory);
}

ui::ObjectPtr AppTheme::popUpOverlayFactory()
{
    return make<display::Quad>(100, 100, MODAL_OVERLAY_COLOR, MODAL_OVERLAY_ALPHA);
}

ui::ObjectPtr AppTheme::invisibleOverlayFactory()
{
    auto overlay = make<display::Container>();
    overlay->setVisible(false);
    return overlay;
}

void AppTheme::scrollContainerInitializer(ui::Scroller& scroller)
{
    scroller.setShowsScrollBars(false);
}

void AppTheme::setMinSize(ui::Control& control, double width, double height)
{
    // dp() is applied here, so a caller that passes converted values would scale them twice.
    control.setMinWidth(dp(width));
    control.setMinHeight(dp(height));
    control.setMinTouchWidth(dp(width));
    control.setMinTouchHeight(dp(height));
}

} // namespace brivio
