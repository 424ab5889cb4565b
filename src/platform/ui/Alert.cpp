/*
 * Builds a panel around a message label, with a button group as its footer. A pressed button
 * arrives as the group's event and, unless that is turned off, leads to close() with its
 * descriptor. During layout, measureFrame() widens the left of the frame for the icon, and
 * placeFrame() then puts the icon into that strip.
 */
#include "platform/ui/Alert.h"

#include "platform/display/Stage.h"
#include "platform/ui/PopUps.h"
#include "platform/ui/StyleProvider.h"

namespace ui {

Alert::Alert(vec::Markup message, QString title, ButtonDescriptors buttons)
    : Panel(std::move(title))
    , message_(add<Label>(std::move(message), TextFormat{}))
    , buttonGroup_(make<ButtonGroup>(std::move(buttons)))
{
    setLayout(VerticalLayout{.verticalAlign = Align::Middle});
    setMaxHeight(display::stage().height());
    message_->setWordWrap(true);
    setFooter(buttonGroup_);
    buttonGroup_->addEventListener(ButtonGroup::TRIGGERED, this, [this](const ButtonDescriptor& button) {
        if (closesOnButton_)
            close(button);
    });
}

void Alert::close(const std::optional<ButtonDescriptor>& button)
{
    // Holds a reference, so that the alert outlives a CLOSE listener that drops the last other
    // one.
    const auto self = shared();
    dispatchEventWith(CLOSE, button);
    PopUps::dismiss(self);
}

Insets Alert::measureFrame(Room& room)
{
    Insets frame = Panel::measureFrame(room);
    if (icon_) {
        const QSizeF icon = footprint(*icon_);
        frame.left += icon.width() + gap_;
        room.height.min = room.height.resolve(icon.height() + (frame + padding()).vertical());
    }
    return frame;
}

void Alert::placeFrame()
{
    Panel::placeFrame();
    if (icon_)
        place(*icon_, {padding().left, viewport().y(), 0, viewport().height()}, Align::Left, Align::Middle);
}

void Alert::applyStyle()
{
    styles<Alert>().apply(*this);
}

} // namespace ui
