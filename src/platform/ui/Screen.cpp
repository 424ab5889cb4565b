/*
 * Lets a control answer the device keys through a listener on the stage, which is added on
 * construction and checks at each key press whether the control is on the stage and is its
 * navigator's active screen. The back key goes to the topmost pop-up first, then to refusesBack,
 * then to the handler.
 */
#include "platform/ui/Screen.h"

#include "platform/display/Stage.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PopUps.h"
#include "platform/ui/StyleProvider.h"

namespace ui {

using display::Key;

Navigable::Navigable(Control& control)
{
    display::stage().addEventListener(display::KEY_DOWN, &control,
                                      [this, &control](const display::KeyPress& press) { keyDown(control, press); });
}

void Navigable::keyDown(const Control& control, const display::KeyPress& press) const
{
    // A screen that is sliding out would otherwise go back a second time.
    if (press.defaultPrevented || !control.isOnStage() || (owner_ && owner_->activeScreen().get() != &control))
        return;
    // The pop-up is asked first, so a screen that refuses to go back still lets its pop-ups be
    // closed with the key.
    if (press.key == Key::Back && (PopUps::answerBackKey() || refusesBack)) {
        press.defaultPrevented = true;
        return;
    }
    // A copy, so the function stays alive while it runs even if it replaces the screen's handler.
    const auto handler = press.key == Key::Back ? backButtonHandler
        : press.key == Key::Menu                ? menuButtonHandler
        : press.key == Key::Search              ? searchButtonHandler
                                                : nullptr;
    if (handler) {
        press.defaultPrevented = true;
        handler();
    }
}

Screen::Screen()
    : Navigable(static_cast<Control&>(*this))
{
    setClipContent(false);
}

// Panel is the first base and so is already built when Navigable registers the control as the
// owner of its key listener.
PanelScreen::PanelScreen(QString title)
    : Panel(std::move(title))
    , Navigable(static_cast<Control&>(*this))
{
}

void PanelScreen::applyStyle()
{
    styles<PanelScreen>().apply(*this);
}

} // namespace ui
