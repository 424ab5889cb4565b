#pragma once

#include "game/controls/Groups.h"

namespace brivio {

/// The home screen's tabs side by side, each a stage wide with its margins. Only code turns the pages.
class HomePager : public HGroup {
public:
    /// Design pixels at either side of a page.
    static constexpr double SUB_SCREEN_PADDING = 15;

    explicit HomePager(const ui::Objects& pages);
};

} // namespace brivio
