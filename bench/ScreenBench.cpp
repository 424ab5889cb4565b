#include "BareReplay.h"
#include "Figure.h"
#include "GameWorld.h"
#include "game/data/HeadsUps.h"
#include "game/screens/Screens.h"
#include "game/screens/managers/HeadsUpScreenManager.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "platform/display/Stage.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using namespace brivio;
using bench::GameWorld;
using display::stage;

double threadSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool isOn(const QString& screen)
{
    return pilot::activeScreenID() == screen;
}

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

/// The home screen at rest, wherever the list was left.
void goHome(GameWorld& world)
{
    if (isOn(Screens::HOME_SCREEN))
        return;
    ScreenManager::switchTo<HomeScreenManager>();
    world.pilot.until(Screens::HOME_SCREEN);
    world.pilot.wait(2);
}

enum class Part { Game, Drawn, Bare };

/// Times one part of each frame: the game's CPU before drawing, the game's frame with its drawing, or a bare
/// replay of the same quads.
template<class Script>
void measureFrames(benchmark::State& state, Part part, const std::function<void(GameWorld&, Script&)>& step)
{
    GameWorld& world = GameWorld::instance();
    static Script script;
    static bench::BareReplay replay(stage().size().toSize());
    double quads = 0;
    for (auto _ : state) {
        step(world, script);
        if (part == Part::Game) {
            const double start = threadSeconds();
            world.advanceFrame();
            state.SetIterationTime(threadSeconds() - start);
        } else if (part == Part::Drawn) {
            const double start = wallSeconds();
            world.advanceFrame();
            world.drawFrame();
            state.SetIterationTime(wallSeconds() - start);
        } else {
            world.advanceFrame();
            const bench::Recording recording = world.recordFrame();
            const double start = wallSeconds();
            replay.draw(recording);
            state.SetIterationTime(wallSeconds() - start);
            for (const auto& [target, batch] : recording)
                quads += static_cast<double>(batch.quads.size());
        }
    }
    state.counters["draw calls"] = display::Batcher::lastDrawCallCount();
    if (part == Part::Bare)
        state.counters["quads"] = quads / static_cast<double>(state.iterations());
}

void homeScrolling(benchmark::State& state, Part part)
{
    measureFrames<Scroller>(state, part, [](GameWorld& world, Scroller& scroller) {
        goHome(world);
        scroller.step();
    });
}

void playScreen(benchmark::State& state, Part part)
{
    measureFrames<Player>(state, part, [](GameWorld& world, Player& player) { player.step(world); });
}

// A sweep of the list one way; ten seconds of a turn, countdown and questions.
constexpr int HOME_FRAMES = Scroller::STROKE_FRAMES * Scroller::STROKES_EACH_WAY;
constexpr int PLAY_FRAMES = 600;

BENCHMARK_CAPTURE(homeScrolling, game, Part::Game)->Name("homeScrollGame")->UseManualTime()->Iterations(HOME_FRAMES);
BENCHMARK_CAPTURE(homeScrolling, drawn, Part::Drawn)->Name("homeScrollDrawn")->UseManualTime()->Iterations(HOME_FRAMES);
BENCHMARK_CAPTURE(homeScrolling, bare, Part::Bare)->Name("homeScrollBare")->UseManualTime()->Iterations(HOME_FRAMES);
BENCHMARK_CAPTURE(playScreen, game, Part::Game)->Name("playTurnGame")->UseManualTime()->Iterations(PLAY_FRAMES);
BENCHMARK_CAPTURE(playScreen, drawn, Part::Drawn)->Name("playTurnDrawn")->UseManualTime()->Iterations(PLAY_FRAMES);
BENCHMARK_CAPTURE(playScreen, bare, Part::Bare)->Name("playTurnBare")->UseManualTime()->Iterations(PLAY_FRAMES);

const bench::Figure homeCpu{"Scrolling 60 home games: the game's CPU a frame, before drawing", "homeScrollGame", "", 1};
const bench::Figure homeDrawn{"Scrolling 60 home games, drawn / bare GL of the same quads", "homeScrollDrawn",
                              "homeScrollBare", 1.25};
const bench::Figure playCpu{"The play screen in a turn: the game's CPU a frame, before drawing", "playTurnGame", "", 1};
const bench::Figure playDrawn{"The play screen in a turn, drawn / bare GL of the same quads", "playTurnDrawn",
                              "playTurnBare", 1.25};

} // namespace
