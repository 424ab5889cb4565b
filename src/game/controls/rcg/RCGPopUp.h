#pragma once

#include "platform/display/Container.h"

namespace brivio {

/// The badge that announces the player's new rank.
class RCGPopUp : public display::Container {
public:
    static constexpr int RANKS = 4;

    /// The rank counts from 0. The badge is in its container only while it is shown.
    RCGPopUp(display::Container& container, display::Animator& parentClock, int rank, bool isTwoPlayers);

    /// How far below the end of its flight a badge may reach, on its dip.
    [[nodiscard]] static double reachBelowEnd();

    /// Grows out of one point, swoops to the other and fades, over whatever else the container holds.
    void show(QPointF start, QPointF end, double duration);
    void hide();

private:
    display::Container& container_;
    display::Animator clock_{this};
};

} // namespace brivio
