/*
 * Runs the whole game against a server in the same process, for benchmarks to play and draw. The
 * constructor fills the server with heads-ups, puts the account into the device's storage,
 * launches the game and waits for the home screen. After that the pilot drives the game:
 * playNewHeadsUp plays one turn and returns home, and advanceFrame moves time on. The drawing
 * methods draw the stage as it stands, into one page that they share, and wait for GL to finish.
 */
#include "GameWorld.h"

#include "game/AppParams.h"
#include "game/Brivio.h"
#include "game/cache/CacheManager.h"
#include "game/data/HeadsUps.h"
#include "game/screens/Screens.h"
#include "game/screens/managers/HeadsUpScreenManager.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/settings/Deployment.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/Storage.h"
#include "server/InProcessTransport.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace bench {

namespace {

using namespace brivio;
using namespace std::chrono_literals;
using server::test::Caller;
using server::test::LocalServer;

class LocalTransport : public runtime::HttpTransport {
public:
    explicit LocalTransport(LocalServer& local)
        : local_(local)
    {
    }

    void send(const runtime::HttpRequest& request, runtime::HttpCallback done) override
    {
        // The server is looked up for each request and not in the constructor, as the world makes
        // this transport before it calls local.start().
        server::InProcessTransport(local_.server).send(request, std::move(done));
    }

private:
    LocalServer& local_;
};

// Writes one entry under the cache's prefix. A failed flush throws, as the game would otherwise
// launch without the entry.
void store(const QString& name, const amf::Value& value)
{
    runtime::LocalStore entry = runtime::LocalStore::load(name);
    entry.data()[CacheManager::ENTRY_PREFIX + name] = value;
    if (!entry.flush())
        throw std::runtime_error("The device's storage cannot be written");
}

// The first player opens the heads-up and plays at once, which leaves the next turn to the second.
void invite(const Caller& first, const Caller& second)
{
    first.play(first.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {second.id, "music"}), 20);
}

} // namespace

GameWorld& GameWorld::instance()
{
    // Built at the first call, which launches the game; later calls return the same world in
    // whatever state the last user left it.
    static auto* world = new GameWorld; // the game's statics refer to it until the process ends
    return *world;
}

GameWorld::GameWorld()
    : pilot(std::make_shared<LocalTransport>(local))
{
    AppParams::choosePreset("PRESET_PROD");
    Deployment::apply({.dataFolder = runtime::Storage::folder(), .device = runtime::DeviceKind::Desktop}, {640, 960});
    runtime::Device::current().languages = {"en"};
    // The house players stay out of the way.
    local.configure("HOUSE_CHALLENGE_DELAY_SECONDS", "[900000, 900000]");
    local.configure("HOUSE_OPEN_CHALLENGES", "0");
    // A new account holds the cap: enough for every heads-up that the world and the benches open or finish, as the
    // game opens none without the ticket that its turn costs.
    local.configure("TICKETS_REGEN_MAX", QString::number(TICKETS));
    local.start();

    player = local.newPlayer("Ann", "ann@example.org");
    for (; opponents_ < HEADS_UPS; ++opponents_) {
        const Caller opponent = local.newPlayer(QString("Rival%1").arg(opponents_));
        // Of 10 heads-ups, the player would open those with rivals 0 to 4, and rivals 5 to 9 would
        // open the others. An odd number gives the rivals one more.
        opponents_ < HEADS_UPS / 2 ? invite(*player, opponent) : invite(opponent, *player);
        test::Sandbox::advance(1s);
    }
    // Both entries have to be in storage before the launch, so that the game starts with this
    // account instead of a new device.
    store("lastUsedVersion", AppParams::VERSION());
    store("Credentials", player->player());
    Brivio::launch();
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(2);
    screen_ = std::make_unique<display::TexturePage>(display::stage().size().toSize());
}

void GameWorld::goHome()
{
    if (pilot::activeScreenID() == Screens::HOME_SCREEN)
        return;
    ScreenManager::switchTo<HomeScreenManager>();
    pilot.until(Screens::HOME_SCREEN);
    pilot.wait(2);
}

void GameWorld::playNewHeadsUp()
{
    // The count goes on from the constructor's, so names do not repeat: after 10 rivals the next
    // is Rival10.
    const Caller opponent = local.newPlayer(QString("Rival%1").arg(opponents_++));
    pilot.wait(1);
    invite(opponent, *player);
    // The heads-up was opened on the server behind the game's back, so the game must fetch its
    // list before it can find the opponent.
    HeadsUps::update([] {}, [](const auto&) {}, true);
    pilot.waitFor("the new heads-up", [&] { return HeadsUps::isPlayingWith(opponent.id); });
    ScreenManager::switchTo<HeadsUpScreenManager>(HeadsUps::getWithOpponent(HeadsUps::Criterion::Id, opponent.id));
    const auto isPlaying = [] { return Screens::getPlayScreens().contains(pilot::activeScreenID()); };
    // Without this wait the next one could end at once, as its condition also holds before the
    // play screen has opened.
    pilot.waitFor("the play screen", isPlaying);
    // The condition does the playing: each time it is checked it answers if the game allows it,
    // and it holds once the play screen is gone.
    pilot.waitFor("the end of the turn", [&] {
        if (pilot.canAnswer())
            pilot.answer(true);
        return !isPlaying();
    });
    goHome();
}

void GameWorld::advanceFrame()
{
    pilot.nextFrame();
}

// Paints the stage straight into the page, without the presenter that presentFrame goes through.
void GameWorld::drawFrame()
{
    display::Batcher& batcher = display::Batcher::instance();
    batcher.makeCurrent();
    const QSize size = screen_->size();
    batcher.setTarget({screen_.get(), size});
    batcher.clear(1);
    display::stage().paint(display::Painter(batcher, {}, {{}, size}).clipped(display::stage().localBounds()));
    // Sends the batches still held back; glFinish then waits for GL, so that a caller's timing
    // covers the drawing itself.
    batcher.finish();
    QOpenGLContext::currentContext()->functions()->glFinish();
}

void GameWorld::presentFrame()
{
    display::Batcher::instance().makeCurrent();
    std::ignore = presenter_.present({screen_.get(), screen_->size()}, {});
    QOpenGLContext::currentContext()->functions()->glFinish();
}

std::vector<std::pair<display::Batcher::Target, display::Batcher::Batch>> GameWorld::recordFrame()
{
    std::vector<std::pair<display::Batcher::Target, display::Batcher::Batch>> batches;
    display::Batcher::instance().record(&batches);
    drawFrame();
    // The batcher holds a pointer to the local vector, so recording has to stop before that is
    // returned.
    display::Batcher::instance().record(nullptr);
    return batches;
}

} // namespace bench
