#pragma once

#include "platform/ui/ButtonGroup.h"
#include "platform/ui/Panel.h"

namespace ui {

/// A panel with a wrapped message, an optional icon on its left and a footer of buttons; a pop-up or an ordinary child.
class Alert : public Panel {
public:
    /// With the descriptor of the button that closed it, if one did.
    static constexpr runtime::EventType<std::optional<ButtonDescriptor>> CLOSE{"close"};

    explicit Alert(vec::Markup message = {}, QString title = {}, ButtonDescriptors buttons = {});

    /// The markup's source.
    [[nodiscard]] const QString& message() const { return message_->text(); }
    void setMessage(vec::Markup message) { message_->setMarkup(std::move(message)); }
    void setMessageFormat(TextFormat format) { message_->setTextFormat(std::move(format)); }

    [[nodiscard]] const ObjectPtr& icon() const { return icon_; }
    void setIcon(ObjectPtr icon) { replacePart(icon_, std::move(icon)); }
    /// Between the icon and the message.
    void setGap(double gap) { update(gap_, gap); }

    /// The footer. It is initialised after the alert is styled, so the alert's style can still name its style.
    [[nodiscard]] ButtonGroup& buttonGroup() const { return *buttonGroup_; }
    /// A button runs its own function and then, unless this is turned off, closes the alert.
    void setClosesOnButton(bool closes) { closesOnButton_ = closes; }

    /// Dispatches CLOSE, then removes and disposes the alert.
    void close(const std::optional<ButtonDescriptor>& button = {});

protected:
    [[nodiscard]] Insets measureFrame(Room& room) override;
    void placeFrame() override;
    void applyStyle() override;

private:
    Ptr<Label> message_;
    Ptr<ButtonGroup> buttonGroup_;
    ObjectPtr icon_;
    double gap_ = 0;
    bool closesOnButton_ = true;
};

} // namespace ui
