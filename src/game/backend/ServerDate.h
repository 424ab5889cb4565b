#pragma once

#include "game/model/Types.h"

namespace brivio {

/// The clock of the game. A wrong device clock does not move it, once an app update has set it.
class ServerDate {
public:
    ServerDate() = delete;

    static void setReference(OptionalDate serverNow);
    [[nodiscard]] static bool hasReference();
    [[nodiscard]] static Date get();
};

} // namespace brivio
