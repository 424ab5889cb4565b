#pragma once

#include "journeys/support/GamePilot.h"
#include "platform/display/Batcher.h"
#include "platform/display/Presenter.h"
#include "server/support/LocalServer.h"
#include "support/Sandbox.h"

namespace bench {

/// The real game, signed in against the local server in this process, on the manual clock and without a display.
/// There is one per process, since the game's state is global: it is made on first use and kept.
class GameWorld {
public:
    static constexpr int HEADS_UPS = 60;
    /// The player's tickets at the start, which the turns of the heads-ups that it opens or ends use up.
    static constexpr int TICKETS = 500;

    /// Launched, with that many heads-ups on its home screen, half of them waiting for the player.
    [[nodiscard]] static GameWorld& instance();

    /// Unless it is there already, goes back to the home screen and lets it settle.
    void goHome();
    /// A new opponent opens a heads-up; the player finds it on the home screen and plays its first turn, answering
    /// every question right.
    void playNewHeadsUp();
    /// Moves the clock on by one frame, which runs the game's frame: timers, answers, animations, layout.
    void advanceFrame();
    /// Paints the whole stage into a page of the screen's size, and waits for GL to finish.
    void drawFrame();
    /// Shows the frame as a window of the screen's size does, drawing again only what changed, and waits for GL.
    void presentFrame();
    /// Paints it once more, and gives the draw calls that it took.
    [[nodiscard]] std::vector<std::pair<display::Batcher::Target, display::Batcher::Batch>> recordFrame();

    test::Sandbox sandbox;
    brivio::server::test::LocalServer local;
    brivio::GamePilot pilot;
    std::optional<brivio::server::test::Caller> player;

private:
    GameWorld();

    std::unique_ptr<display::TexturePage> screen_;
    display::Presenter presenter_;
    int opponents_ = 0;
};

} // namespace bench
