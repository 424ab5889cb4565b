/*
 * Builds three toggle buttons in tab order and reports a tapped one by its index.
 */
#include "game/controls/home/HomeMenu.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/model/BackendError.h"
#include "game/theme/ControlThemes.h"

namespace brivio {

HomeMenu::HomeMenu(const std::function<void(int)>& onTapped)
    : Group(ui::HorizontalLayout{.horizontalAlign = Align::Justify})
{
    for (const char* style :
         {TabBarsTheme::HOME_MENU_HEADS_UPS, TabBarsTheme::HOME_MENU_CHALLENGES, TabBarsTheme::HOME_MENU_TOURNAMENTS}) {
        // The count is taken before the button is added, so the indices are 0, 1 and 2.
        const auto tapped = [onTapped, index = numChildren()] { callIfSet(onTapped, index); };
        buttons_.push_back(addChild(ControlFactory::getToggleButton({}, style, tapped)));
    }
}

void HomeMenu::select(int index)
{
    // Exactly one button ends up selected; the index must be from 0 to 2.
    for (const auto& each : buttons_)
        each->setSelected(each == button(index));
}

} // namespace brivio
