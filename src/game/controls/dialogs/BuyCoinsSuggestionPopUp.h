#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// The coin check before a play screen: now and then it points a player who is short to the free coins.
class BuyCoinsSuggestionPopUp {
public:
    /// Enough to jostle a hard question, whichever the screen.
    [[nodiscard]] static bool hasEnoughCoinsForScreen(const QString& screenId);
    /// Goes on at once, or when the suggestion has been closed.
    static void show(Callback proceed);
};

} // namespace brivio
