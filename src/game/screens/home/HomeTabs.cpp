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

void tournamentFailed(const Ref<BackendError>& error)
{
    // The week came with the error, and has been shown.
    if (error->code == BackendError::TOURNAMENT_LOST_FORCED)
        logger.info("The server has closed the player's tournament game as lost.");
    else
        AppError::getHandler()(error);
}

} // namespace

HomeTabs::HomeTabs(Ptr<PlayerDescriptor> descriptor)
    : playerDesc(std::move(descriptor))
    , headsUpScreen(make<HomeHeadsUpScreen>())
    , challengeScreen(make<HomeChallengesScreen>())
    , tournamentScreen(make<HomeTournamentsScreen>())
{
}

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

void HomeTabs::loadAll(HomeTab first, const Callback& onComplete)
{
    const std::array<std::function<void(const Callback&)>, 3> loads{
        [this](const Callback& done) { updateHeadsUp(done); },
        bind(&HomeTabs::updateChallenges),
        bind(&HomeTabs::updateTournament),
    };
    const auto index = static_cast<std::size_t>(first);
    loads[index]({});
    updateApp();
    loads[(index + 1) % loads.size()]({});
    loads[(index + 2) % loads.size()](onComplete);
}

void HomeTabs::reloadAll()
{
    const auto wait = LoadingDialog::wait();
    const Callback tournament = [this, wait] { updateTournament(wait.releaser()); };
    const Callback toFace = [=, this] { updateChallengesToFace(tournament); };
    const Callback playerChallenges = [=, this] { updatePlayerChallenges(toFace); };
    const Callback headsUps = [=, this] { updateHeadsUp(playerChallenges); };
    // The update tells of no failure: the dialog goes when it stalls, and the chain goes on if it succeeds later.
    updateApp([headsUps] { VersionChecker::checkVersion(headsUps); }, wait.releaser());
}

void HomeTabs::updateHeadsUp(const Callback& onComplete, bool inForeground)
{
    const auto loaded = [this, onComplete] {
        headsUpScreen->update();
        NotifHandler::refreshAll();
        callIfSet(onComplete);
    };
    HeadsUps::update(loaded, AppError::getHandler(), inForeground);
}

void HomeTabs::updateApp(const Callback& onComplete, const Callback& onStalled)
{
    const auto loaded = [this, onComplete] {
        playerDesc->update();
        NotifHandler::refreshAll();
        Analytics::syncUserProperties();
        if (Ads::shouldShowIncentiveInterstitial())
            Ads::fetchNextIncentiveInterstitial();
        callIfSet(onComplete);
    };
    HomeHeadsUpRandomGameDisplayer::regenAvatar();
    GameData::loadAppUpdate(loaded, {}, onStalled);
}

void HomeTabs::updateChallenges(const Callback& onComplete)
{
    updateChallengesToFace();
    challengeScreen->updateChallengesToFace();
    updatePlayerChallenges(onComplete);
}

void HomeTabs::updatePlayerChallenges(const Callback& onComplete)
{
    const auto loaded = [this, onComplete] {
        challengeScreen->updatePlayerChallenges();
        callIfSet(onComplete);
    };
    Challenges::updatePlayerChallenges(loaded, AppError::getHandler(), false);
}

void HomeTabs::updateChallengesToFace(const Callback& onComplete)
{
    const auto loaded = [this, pending = make<Callback>(onComplete)] {
        challengeScreen->updateChallengesToFace();
        callIfSet(std::exchange(*pending, {}));
    };
    for (const bool waitForServerUpdate : {false, true})
        Challenges::updateChallenges(loaded, AppError::getHandler(), false, waitForServerUpdate);
}

void HomeTabs::updateTournament(const Callback& onComplete)
{
    const auto loaded = [this, onComplete] {
        tournamentScreen->updateTournament();
        callIfSet(onComplete);
    };
    Tournaments::updateTournament(loaded, tournamentFailed, false);
}

} // namespace brivio
