#pragma once

#include "game/theme/ControlThemes.h"
#include "platform/ui/Alert.h"
#include "platform/ui/PopUps.h"

namespace brivio {

[[nodiscard]] ui::ButtonDescriptors okButton(std::function<void()> triggered = {});

struct AlertOptions {
    QString title;
    /// An empty list is no button at all.
    ui::ButtonDescriptors buttons = okButton();
    bool showCloseButton = false;
    std::function<void()> onCloseButtonTriggered;
    ui::ObjectPtr icon;
    bool closeOnFooterButtonTriggered = true;
    ui::PopUpOptions popUp;
};

/// The game's alert. Its message is markup (getLSMarkup), in which a name is escaped.
/// A footer button runs its own function and then closes it, which dispatches ui::Alert::CLOSE.
class AlertCustom : public ui::Alert {
public:
    AlertCustom(const vec::Markup& message, const AlertOptions& options, const QString& styleName);

    static display::Ptr<AlertCustom> show(const vec::Markup& message, const AlertOptions& options = {},
                                          const QString& styleName = AlertsTheme::BLUE_HEADER);

    void hide() { close(); }
    [[nodiscard]] ui::ButtonGroup& getFooterButtonGroup() const { return buttonGroup(); }
    void updateButtons(ui::ButtonDescriptors buttons) const { buttonGroup().setDescriptors(std::move(buttons)); }

protected:
    void applyStyle() override;
};

struct AlertBlue {
    static display::Ptr<AlertCustom> show(const vec::Markup& message, const AlertOptions& options = {});
};

struct AlertOrange {
    static display::Ptr<AlertCustom> show(const vec::Markup& message, const AlertOptions& options = {});
};

} // namespace brivio
