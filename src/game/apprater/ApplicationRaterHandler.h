#pragma once

#include "game/model/BackendError.h"

namespace brivio {

/// Asks for a rating in the store after a few won games, and pays for the first one of each version.
class ApplicationRaterHandler {
public:
    static constexpr int GAMES_BEFORE_RATE = 3;
    static constexpr int GAMES_BEFORE_RATE_LATER = 10;
    static constexpr auto COINS_FOR_RATING = "APPRATER_COINS_FOR_RATING";

    /// The player has won a game.
    static void registerSignificantEvent();
    /// Never in a launch without a won game.
    [[nodiscard]] static bool canShowAppRater();
    /// `onComplete` runs whatever the player chooses.
    static void display(Callback onComplete);
};

} // namespace brivio
