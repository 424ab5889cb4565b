/*
 * Turns options and a style name into a pop-up alert. AlertBlue and AlertOrange only choose the
 * style and go through AlertCustom::show(), which builds the alert and adds it to the pop-ups.
 */
#include "game/controls/dialogs/AlertCustom.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/localization/getLS.h"

namespace brivio {

ui::ButtonDescriptors okButton(std::function<void()> triggered)
{
    return {{getLS("STD_OK"), std::move(triggered)}};
}

AlertCustom::AlertCustom(const vec::Markup& message, const AlertOptions& options, const QString& styleName)
    : Alert(message, options.title, options.buttons)
{
    setStyleName(styleName);
    setIcon(options.icon);
    setClosesOnButton(options.closeOnFooterButtonTriggered);
    buttonGroup().setButtonFactory([] { return ControlFactory::getButton({}); });
    if (!options.showCloseButton)
        return;

    // Any style other than the blue header gets the orange close button.
    const auto* closeStyle =
        styleName == AlertsTheme::BLUE_HEADER ? ButtonsTheme::CLOSE_BLUE : ButtonsTheme::CLOSE_ORANGE;
    // The callback is copied into the lambda, because the options are a reference that may be gone
    // by the time of the click. Here the alert is hidden first and the callback runs second.
    setLeftItems({ControlFactory::getButton({}, closeStyle, [this, onClosed = options.onCloseButtonTriggered] {
        hide();
        if (onClosed)
            onClosed();
    })});
}

void AlertCustom::applyStyle()
{
    // The base goes first, so that the header style chosen below is not overwritten by it.
    Alert::applyStyle();
    // With neither a title nor a close button, the header would be an empty band over the message.
    if (title().isEmpty() && leftItems().empty())
        setHeaderStyleName(HeadersTheme::NO_HEADER);
}

Ptr<AlertCustom> AlertCustom::show(const vec::Markup& message, const AlertOptions& options, const QString& styleName)
{
    return ui::PopUps::add(make<AlertCustom>(message, options, styleName), options.popUp);
}

Ptr<AlertCustom> AlertBlue::show(const vec::Markup& message, const AlertOptions& options)
{
    return AlertCustom::show(message, options, AlertsTheme::BLUE_HEADER);
}

Ptr<AlertCustom> AlertOrange::show(const vec::Markup& message, const AlertOptions& options)
{
    return AlertCustom::show(message, options, AlertsTheme::ORANGE_HEADER);
}

} // namespace brivio
