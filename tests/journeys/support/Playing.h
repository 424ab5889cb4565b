#pragma once

#include "game/controls/playscreen/PlayPopUp.h"
#include "journeys/support/GamePilot.h"
#include "pilot/Sight.h"
#include "server/support/Caller.h"

#include <functional>

namespace brivio {

class RCGBar;

struct TurnPlan {
    /// Spent before each answer, besides the 1.8 s that every question takes. With 60 the turn times out.
    double thinkingSeconds = 0;
    /// So many answers are wrong, and the rest right.
    int wrongAnswers = 0;
    /// Looks at the screen once each question can be answered, and again right after its answer.
    std::function<void(int question, bool answered)> look;
    /// Looks at the count-down before the first question ("count-down") and at the pop-up that ends the turn ("end").
    std::function<void(const QString& moment)> lookAround;
};

/// Waits for a play screen and plays it until the flow has moved on. Gives the pop-up that ended the turn, if any.
/// With the default plan the target is reached within 20 s.
std::optional<PlayPopUp::Kind> playTurn(GamePilot& pilot, const TurnPlan& plan = {});

/// One that every player owns. Only after the launch.
[[nodiscard]] Ref<Theme> freeTheme();
/// The signed-in player opens a heads-up against that player, and its flow starts.
Ref<HeadsUpGame> startHeadsUpAsFirst(GamePilot& pilot, const server::test::Caller& opponent);
/// That player opens a heads-up and reaches the target in so many seconds, or else times out. Then the signed-in
/// player's flow starts.
Ref<HeadsUpGame> startHeadsUpAsSecond(GamePilot& pilot, const server::test::Caller& opponent,
                                      std::optional<int> seconds);

/// The first control of that kind on the screen, in drawing order.
template<class Kind>
[[nodiscard]] display::Ptr<Kind> onScreen()
{
    for (const pilot::Seen& seen : pilot::visibleControls()) {
        if (auto control = std::dynamic_pointer_cast<Kind>(seen.control))
            return control;
    }
    throw std::runtime_error("Not on screen");
}

/// What the race bar's rank badges did over the next second of frames.
struct BadgeFlight {
    int framesShown = 0;
    /// Those in which a badge covered the stage's rectangle that was watched.
    std::vector<int> framesCovering;
};
/// `look` sees each frame, by its number.
[[nodiscard]] BadgeFlight watchRankBadges(pilot::Pilot& pilot, const RCGBar& bar, const QRectF& watched,
                                          const std::function<void(int frame)>& look = {});

} // namespace brivio
