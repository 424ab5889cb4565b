#pragma once

#include "game/mopub/MoPubKeywords.h"

namespace brivio {

/// What adverts are targeted by now: the device, the language and, when someone is signed in, their age and tastes.
[[nodiscard]] MoPubKeywords currentAdKeywords();

} // namespace brivio
