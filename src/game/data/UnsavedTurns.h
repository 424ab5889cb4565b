#pragma once

#include "game/model/Turn.h"

namespace brivio {

/// The player's two-player turns in progress, kept so that an interrupted one resumes where it stopped.
class UnsavedTurns {
public:
    static void cache(const Ref<Turn>& turn);
    /// The stored copy of a turn, or null.
    [[nodiscard]] static Ref<Turn> getFromCache(const Ref<Turn>& turn);
    static void removeFromCache(const Ref<Turn>& turn);
};

} // namespace brivio
