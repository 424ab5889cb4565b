#pragma once

#include "platform/ui/Control.h"

// The made-up adverts of the stand-in networks, each in its turn. A click leads nowhere.

namespace kits {

void showInterstitialCard(std::function<void()> onClick, std::function<void()> onClose);
[[nodiscard]] ui::ControlPtr makeBannerCard(std::function<void()> onClick);

} // namespace kits
