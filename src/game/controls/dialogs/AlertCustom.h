#pragma once

#include "game/controls/dialogs/AlertButton.h"

#include <memory>

namespace brivio {

class AlertCustom {
public:
    /// The alert on top, or null.
    [[nodiscard]] static std::shared_ptr<AlertCustom> topmost();

    /// Closes the alert; does nothing when it is closed.
    void hide();

    QString message;
    QString title;
    AlertButtons buttons;
};

} // namespace brivio
