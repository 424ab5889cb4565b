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

/// What the home screen shows of the player, and the loads that keep it fresh. Each load is a background request that
/// redraws its part and then calls its completion, if it has one.
class HomeTabs : public runtime::Owner {
public:
    explicit HomeTabs(Ptr<PlayerDescriptor> descriptor);

    const Ptr<PlayerDescriptor> playerDesc;
    const Ptr<HomeHeadsUpScreen> headsUpScreen;
    const Ptr<HomeChallengesScreen> challengeScreen;
    const Ptr<HomeTournamentsScreen> tournamentScreen;

    /// From the stores.
    void redraw(HomeTab tab) const;

    /// Everything, that tab first. The completion comes with the last answer.
    void loadAll(HomeTab first, const Callback& onComplete);
    /// Everything, one load after the other, behind the loading dialog.
    void reloadAll();

    void updateHeadsUp(const Callback& onComplete = {}, bool inForeground = false);
    /// Asks for the list twice, the second time freshly built. It completes with the first answer.
    void updateChallengesToFace(const Callback& onComplete = {});

private:
    void updateApp(const Callback& onComplete = {}, const Callback& onStalled = {});
    void updateChallenges(const Callback& onComplete = {});
    void updatePlayerChallenges(const Callback& onComplete);
    void updateTournament(const Callback& onComplete = {});
};

} // namespace brivio
