/*
 * Builds a panel with a message and one button that runs the caller's callback. The static
 * functions find the panel through a file-wide weak pointer, which does not keep it alive once the
 * pop-ups have let go of it.
 */
#include "game/controls/dialogs/FreeAvatarPopup.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/localization/getLS.h"
#include "game/theme/ControlThemes.h"
#include "platform/display/Stage.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

// Design pixels.
constexpr double MARGIN = 30;
constexpr double PADDING = 20;
constexpr double GAP = 20;

std::weak_ptr<FreeAvatarPopup> instance;

} // namespace

FreeAvatarPopup::FreeAvatarPopup(Callback onWatch)
    : Panel(getLS("FREE_AVATAR_POPUP_TITLE"))
    , onWatch_(std::move(onWatch))
{
    setHeaderStyleName(HeadersTheme::ALERT_BLUE);
    setLeftItems({ControlFactory::getButton({}, ButtonsTheme::CLOSE_BLUE, hide)});
    setBackground(SecondaryAssets::getScale9("PopUpBG"));
    // The stage's width less one scaled margin on either side.
    setWidth(display::stage().width() - 2 * dp(MARGIN));
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    setLayout(ui::VerticalLayout{.gap = dp(GAP), .padding = dp(PADDING), .horizontalAlign = Align::Center});

    const auto message =
        addChild(ControlFactory::getLabel(getLS("FREE_AVATAR_POPUP"), LabelsTheme::POP_UP_MESSAGE, WordWrap::On));
    message->setPercentSize({.width = 100});
    addChild(ControlFactory::getButton(getLS("STD_OK"), ButtonsTheme::BLUE_SMALL_VIDEO, bind(&FreeAvatarPopup::watch)));
}

void FreeAvatarPopup::show(Callback onWatch)
{
    // While a panel is up, the new callback is dropped and the first one stays in force.
    if (!isShown())
        instance = ui::PopUps::add(make<FreeAvatarPopup>(std::move(onWatch)));
}

void FreeAvatarPopup::hide()
{
    // The pointer is emptied before the dismissal, so a second call finds no panel.
    if (const auto panel = std::exchange(instance, {}).lock())
        ui::PopUps::dismiss(panel);
}

bool FreeAvatarPopup::isShown()
{
    return ui::PopUps::isPopUp(instance.lock());
}

void FreeAvatarPopup::watch()
{
    // Taken out of the member first, so a second press before the panel has gone calls nothing.
    // The local copy also keeps the function alive if it closes the panel itself.
    const Callback onWatch = std::exchange(onWatch_, {});
    callIfSet(onWatch);
    hide();
}

} // namespace brivio
