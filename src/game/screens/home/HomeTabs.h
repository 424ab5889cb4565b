#pragma once

#include "game/Design.h"
#include "game/model/BackendError.h"
#include "platform/ui/Control.h"

namespace brivio {

class HomeChallengesScreen;
class HomeHeadsUpScreen;
class HomeTournamentsScreen;
class PlayerDescriptor;

enum class HomeTab { HeadsUps, Challenges, Tournaments };

/// How a load of the home screen's ends, besides redrawing its part.
struct LoadEnds {
    /// Once its part is redrawn.
    Callback loaded;
    /// When it fails, before the failure is shown: ends whatever waited for it, such as a loading wait.
    Callback settle;
};

/// What the home screen shows of the player, and the loads that keep it fresh. Each load is a background request that
/// redraws its part and then calls its completion, if it has one; a failure goes to the standard failure handler.
class HomeTabs : public runtime::Owner {
public:
    explicit HomeTabs(Ptr<PlayerDescriptor> descriptor);

    const Ptr<PlayerDescriptor> playerDesc;
    const Ptr<HomeHeadsUpScreen> headsUpScreen;
    const Ptr<HomeChallengesScreen> challengeScreen;
    const Ptr<HomeTournamentsScreen> tournamentScreen;

    /// From the stores.
    void redraw(HomeTab tab) const;

    /// Everything, that tab first. The completion comes with the last answer; any failure but the app update's, which
    /// tells of none, settles.
    void loadAll(HomeTab first, const Callback& onComplete, const Callback& settle = {});
    /// Everything, one load after the other, behind the loading dialog, which goes at the first failure.
    void reloadAll();

    void updateHeadsUp(const LoadEnds& ends = {}, bool inForeground = false);
    /// Asks for the list twice, the second time freshly built. It completes with the first answer, and each failure
    /// settles.
    void updateChallengesToFace(const LoadEnds& ends = {});

private:
    /// Settles only when it stalls: it reports no failure.
    void updateApp(const LoadEnds& ends = {});
    void updateChallenges(const LoadEnds& ends);
    void updatePlayerChallenges(const LoadEnds& ends);
    void updateTournament(const LoadEnds& ends);
};

} // namespace brivio
