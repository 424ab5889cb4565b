#pragma once

#include "game/controls/home/HomeListItem.h"

namespace brivio {

/// The row that starts a game against a stranger.
class HomeHeadsUpRandomGameDisplayer : public HomeListItem {
public:
    HomeHeadsUpRandomGameDisplayer();

    /// Makes up another stranger, whom a row shows from its next updateAvatar().
    static void regenAvatar();
    void updateAvatar();
};

} // namespace brivio
