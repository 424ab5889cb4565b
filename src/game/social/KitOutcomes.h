#pragma once

#include "game/social/SocialTypes.h"
#include "platform/kits/SocialKit.h"

namespace brivio {

/// Hands the outcome of one of the kit's dialogs to its callback. A failure is logged, and comes without an error.
[[nodiscard]] kits::SocialKit::Done reportingTo(DialogCallbacks<> callbacks);

} // namespace brivio
