#pragma once

#include "game/AppParams.h"
#include "game/model/BackendError.h"
#include "game/model/Locale.h"

#include <array>

namespace brivio {

/// Lets a developer choose the cluster by hand.
class ClusterPicker {
public:
    static constexpr std::array<LocaleCodes, 11> CLUSTERS{{
        {"FR", "fr", "FR"},
        {"UK", "en", "GB"},
        {"US", "en", "US"},
        {"DE", "de", "DE"},
        {"FI", "fi", "FI"},
        {"NL", "nl", "NL"},
        {"NO", "no", "NO"},
        {"DK", "da", "DK"},
        {"PL", "pl", "PL"},
        {"SE", "sv", "SE"},
        {"SA", "ar", "SA"},
    }};

    /// Calls back once, with the locale picked or with null for automatic detection.
    static void show(ResultCallback<Ref<Locale>> onPicked);
};

} // namespace brivio
