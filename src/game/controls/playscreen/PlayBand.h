#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Layout.h"

namespace brivio {

/// A band across a play screen, with one control in its middle, kept clear of the stage's sides by the play padding.
[[nodiscard]] ui::ControlPtr bandAround(const ui::ControlPtr& control, ui::Align horizontalAlign);

/// What dims a play screen under the word that ends a turn.
[[nodiscard]] ui::ObjectPtr popUpOverlayFactory();

} // namespace brivio
