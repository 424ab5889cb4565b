/*
 * Holds the home screen's tabs and connects them to their data. redraw() draws a tab from what is
 * stored, while the update methods request new data, redraw on success and then report through
 * LoadEnds: loaded after a success, settle for the error handling. loadAll() starts its loads side
 * by side for a normal display; reloadAll() runs them one after another behind a loading dialog.
 */
#include "game/screens/home/HomeTabs.h"

#include "game/ads/Ads.h"
#include "game/analytics/Analytics.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/player/PlayerDescriptor.h"
#include "game/data/GameData.h"
#include "game/data/Tournaments.h"
#include "game/data/VersionChecker.h"
#include "game/errors/AppError.h"
#include "game/notifhandler/NotifHandler.h"
#include "game/screens/home/HomeChallengesScreen.h"
#include "game/screens/home/HomeHeadsUpRandomGameDisplayer.h"
#include "game/screens/home/HomeHeadsUpScreen.h"
#include "game/screens/home/HomeTournamentsScreen.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"HomeScreen"};

void tournamentFailed(const Callback& settle, const Ref<BackendError>& error)
{
    // The week came with the error, and has been shown.
    if (error->code == BackendError::TOURNAMENT_LOST_FORCED)
        logger.info("The server has closed the player's tournament game as lost.");
    else
        AppError::getHandler({.settle = settle})(error);
}

} // namespace

HomeTabs::HomeTabs(Ptr<PlayerDescriptor> descriptor)
    : playerDesc(std::move(descriptor))
    , headsUpScreen(make<HomeHeadsUpScreen>())
    , challengeScreen(make<HomeChallengesScreen>())
    , tournamentScreen(make<HomeTournamentsScreen>())
{
}

// Sends no request itself. The challenges tab has two parts, and both are redrawn.
void HomeTabs::redraw(HomeTab tab) const
{
    switch (tab) {
    case HomeTab::HeadsUps: return headsUpScreen->update();
    case HomeTab::Tournaments: return tournamentScreen->updateTournament();
    case HomeTab::Challenges:
        challengeScreen->updateChallengesToFace();
        return challengeScreen->updatePlayerChallenges();
    }
}

void HomeTabs::loadAll(HomeTab first, const Callback& onComplete, const Callback& settle)
{
    // Indexed by HomeTab, so the entries must keep the order of its values.
    const std::array<std::function<void(const LoadEnds&)>, 3> loads{
        [this](const LoadEnds& ends) { updateHeadsUp(ends); },
        bind(&HomeTabs::updateChallenges),
        bind(&HomeTabs::updateTournament),
    };
    const auto index = static_cast<std::size_t>(first);
    // The visible tab is requested first, then the others in a circle: starting from index 1 the
    // order is 1, 2, 0. No load waits for the one before it.
    loads[index]({.settle = settle});
    updateApp();
    loads[(index + 1) % loads.size()]({.settle = settle});
    // Just this last load carries onComplete, so the completion reports its success and not that
    // of the earlier ones.
    loads[(index + 2) % loads.size()]({.loaded = onComplete, .settle = settle});
}

void HomeTabs::reloadAll()
{
    const auto wait = LoadingDialog::wait();
    const Callback settle = wait.releaser();
    // The chain is written backwards because each step captures the next one by value. It runs as
    // app update, version check, heads-ups, player's challenges, challenges to face and
    // tournament. A step that fails does not start its successor, and the last one passes settle
    // as its success too, which ends the wait.
    const Callback tournament = [=, this] { updateTournament({settle, settle}); };
    const Callback toFace = [=, this] { updateChallengesToFace({tournament, settle}); };
    const Callback playerChallenges = [=, this] { updatePlayerChallenges({toFace, settle}); };
    const Callback headsUps = [=, this] { updateHeadsUp({playerChallenges, settle}); };
    // The update tells of no failure: the dialog goes when it stalls, and the chain goes on if it succeeds later.
    updateApp({[headsUps] { VersionChecker::checkVersion(headsUps); }, settle});
}

void HomeTabs::updateHeadsUp(const LoadEnds& ends, bool inForeground)
{
    // The callback is copied out of ends, a reference that may be gone by the time the answer
    // arrives.
    const auto loaded = [this, onComplete = ends.loaded] {
        headsUpScreen->update();
        NotifHandler::refreshAll();
        callIfSet(onComplete);
    };
    HeadsUps::update(loaded, AppError::getHandler({.settle = ends.settle}), inForeground);
}

void HomeTabs::updateApp(const LoadEnds& ends)
{
    const auto loaded = [this, onComplete = ends.loaded] {
        playerDesc->update();
        NotifHandler::refreshAll();
        Analytics::syncUserProperties();
        if (Ads::shouldShowIncentiveInterstitial())
            Ads::fetchNextIncentiveInterstitial();
        callIfSet(onComplete);
    };
    HomeHeadsUpRandomGameDisplayer::regenAvatar();
    GameData::loadAppUpdate(loaded, {}, ends.settle);
}

void HomeTabs::updateChallenges(const LoadEnds& ends)
{
    updateChallengesToFace({.settle = ends.settle});
    // Shows the stored challenges at once, ahead of both answers.
    challengeScreen->updateChallengesToFace();
    // The caller's loaded goes with this request alone, so the tab counts as loaded once the
    // player's own challenges are in.
    updatePlayerChallenges(ends);
}

void HomeTabs::updatePlayerChallenges(const LoadEnds& ends)
{
    const auto loaded = [this, onComplete = ends.loaded] {
        challengeScreen->updatePlayerChallenges();
        callIfSet(onComplete);
    };
    Challenges::updatePlayerChallenges(loaded, AppError::getHandler({.settle = ends.settle}), false);
}

void HomeTabs::updateChallengesToFace(const LoadEnds& ends)
{
    // Both requests below share this one callback through the pointer. The first success takes it
    // out and runs it, and a second one finds it empty and just redraws. Otherwise reloadAll()
    // would start its tournament step twice.
    const auto loaded = [this, pending = make<Callback>(ends.loaded)] {
        challengeScreen->updateChallengesToFace();
        callIfSet(std::exchange(*pending, {}));
    };
    for (const bool waitForServerUpdate : {false, true})
        Challenges::updateChallenges(loaded, AppError::getHandler({.settle = ends.settle}), false, waitForServerUpdate);
}

void HomeTabs::updateTournament(const LoadEnds& ends)
{
    const auto loaded = [this, onComplete = ends.loaded] {
        tournamentScreen->updateTournament();
        callIfSet(onComplete);
    };
    // Binding settle as the first argument leaves a handler that takes just the error.
    Tournaments::updateTournament(loaded, std::bind_front(tournamentFailed, ends.settle), false);
}

} // namespace brivio
