#include "BareReplay.h"
#include "Clocks.h"
#include "Figure.h"
#include "GameWorld.h"
#include "game/data/HeadsUps.h"
#include "game/screens/Screens.h"
#include "game/screens/managers/HeadsUpScreenManager.h"
#include "platform/display/Stage.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brivio;
using namespace bench;
using bench::GameWorld;
using display::stage;

bool isOnPlayScreen()
{
    return Screens::getPlayScreens().contains(pilot::activeScreenID());
}

/// A finger that throws the home list up a dozen times, then down a dozen times, and again.
class Scroller {
public:
    static constexpr int STROKE_FRAMES = 24;
    static constexpr int STROKES_EACH_WAY = 12;

    /// Touches the screen as this frame asks.
    void step()
    {
        const int inStroke = frame_ % STROKE_FRAMES;
        const bool up = frame_ / STROKE_FRAMES / STROKES_EACH_WAY % 2 == 0;
        const double travel = stage().height() * 0.5;
        const double start = stage().height() * (up ? 0.8 : 0.3);
        const auto at = [&](int moved) {
            return QPointF(stage().width() / 3, start + (up ? -1 : 1) * travel * moved / (STROKE_FRAMES / 2));
        };
        if (inStroke == 0)
            stage().input().touchBegan(at(0));
        else if (inStroke <= STROKE_FRAMES / 2)
            stage().input().touchMoved(at(inStroke));
        else if (inStroke == STROKE_FRAMES / 2 + 1)
            stage().input().touchEnded(at(STROKE_FRAMES / 2));
        ++frame_;
    }

private:
    int frame_ = 0;
};

/// Goes through the heads-ups whose turn it is, answering each question after a short thought.
class Player {
public:
    static constexpr int THINKING_FRAMES = 60;

    /// Until the next frame is one of a turn in progress; the frames that it takes are not measured.
    void step(GameWorld& world)
    {
        for (int frame = 0; !isOnPlayScreen() || isAnswering(); ++frame) {
            if (!isOnPlayScreen() && frame % 600 == 0)
                startNextTurn();
            world.advanceFrame();
        }
        ++thinking_;
    }

private:
    bool isAnswering()
    {
        if (thinking_ < THINKING_FRAMES || !world().pilot.canAnswer())
            return false;
        world().pilot.answer(true);
        thinking_ = 0;
        return true;
    }

    static GameWorld& world() { return GameWorld::instance(); }

    static void startNextTurn()
    {
        for (const Ref<HeadsUpGame>& game : HeadsUps::headsUps()) {
            if (HeadsUps::getState(game) == HeadsUpState::PLAYABLE)
                return ScreenManager::switchTo<HeadsUpScreenManager>(game);
        }
        throw std::runtime_error("No heads-up is left to play");
    }

    int thinking_ = 0;
};

/// Runs the game frame by frame, and times in each frame the game's CPU before drawing, then its drawing, then a bare
/// replay of the same quads: one after the other, so that the load of a shared machine falls on all three alike.
template<class Script>
void measureFrames(benchmark::State& state, const std::function<void(GameWorld&, Script&)>& step)
{
    GameWorld& world = GameWorld::instance();
    static Script script;
    static bench::BareReplay replay(stage().size().toSize());
    double gameCpu = 0;
    double drawn = 0;
    double bare = 0;
    double quads = 0;
    int replayed = 0;
    for (auto _ : state) {
        step(world, script);
        const double wallStart = wallSeconds();
        const double cpuStart = threadSeconds();
        world.advanceFrame();
        gameCpu += threadSeconds() - cpuStart;
        world.drawFrame();
        const double drawing = wallSeconds() - wallStart;

        // A frame that draws into pages of its own, as masks do, cannot be replayed, and is left out of both.
        const bench::Recording recording = world.recordFrame();
        if (!replay.canDraw(recording))
            continue;
        const double replayStart = wallSeconds();
        replay.draw(recording);
        bare += wallSeconds() - replayStart;
        drawn += drawing;
        ++replayed;
        for (const auto& [target, batch] : recording)
            quads += static_cast<double>(batch.quads.size());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["game CPU ms"] = gameCpu * 1000 / frames;
    state.counters["drawn ms"] = drawn * 1000 / std::max(replayed, 1);
    state.counters["bare ms"] = bare * 1000 / std::max(replayed, 1);
    state.counters["quads"] = quads / std::max(replayed, 1);
    state.counters["frames left out"] = frames - replayed;
    state.counters["draw calls"] = display::Batcher::lastDrawCallCount();
}

void homeScrolling(benchmark::State& state)
{
    measureFrames<Scroller>(state, [](GameWorld& world, Scroller& scroller) {
        world.goHome();
        scroller.step();
    });
}

void playScreen(benchmark::State& state)
{
    measureFrames<Player>(state, [](GameWorld& world, Player& player) { player.step(world); });
}

// A sweep of the list one way; ten seconds of a turn, countdown and questions.
constexpr int HOME_FRAMES = Scroller::STROKE_FRAMES * Scroller::STROKES_EACH_WAY;
constexpr int PLAY_FRAMES = 600;

BENCHMARK(homeScrolling)->Iterations(HOME_FRAMES);
BENCHMARK(playScreen)->Iterations(PLAY_FRAMES);

const bench::Figure homeCpu{"Scrolling 60 home games: the game's CPU a frame, before drawing",
                            "homeScrolling/game CPU ms", "", 1};
const bench::Figure homeDrawn{"Scrolling 60 home games, with drawing / bare GL of the same quads",
                              "homeScrolling/drawn ms", "homeScrolling/bare ms", 1.25};
const bench::Figure playCpu{"The play screen in a turn: the game's CPU a frame, before drawing",
                            "playScreen/game CPU ms", "", 1};
const bench::Figure playDrawn{"The play screen in a turn, with drawing / bare GL of the same quads",
                              "playScreen/drawn ms", "playScreen/bare ms", 1.25};

} // namespace
