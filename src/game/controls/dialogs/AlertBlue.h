/*
 * Declares a static shortcut taking a message, a title and buttons, the last two optional.
 */
#pragma once

#include "game/controls/dialogs/AlertCustom.h"

namespace brivio {

class AlertBlue {
public:
    static std::shared_ptr<AlertCustom> show(const QString& message, const QString& title = {},
                                             AlertButtons buttons = {});
};

} // namespace brivio
