#pragma once

#include "game/model/ChallengeGame.h"
#include "game/service/BackendService.h"

namespace brivio {

class ChallengeService : BackendService {
public:
    using GameCallback = ResultCallback<Ref<ChallengeGame>>;
    using ListCallback = ResultCallback<RefList<ChallengeGame>>;

    /// The challenges that the player can take up.
    static void getChallengeList(ListCallback onSuccess, FailureCallback onFailure, bool inForeground,
                                 bool waitForServerUpdate);
    /// Asks the backend to rebuild that list.
    static void updateChallengeList();
    /// The player's own challenges that have changed since the last successful call.
    static void getPlayerChallenges(ListCallback onSuccess, FailureCallback onFailure, bool inForeground);
    static void createChallenge(const Ref<Theme>& theme, int stake, GameCallback onSuccess, FailureCallback onFailure);
    static void pickUpChallenge(const Ref<ChallengeGame>& challenge, GameCallback onSuccess, FailureCallback onFailure);

private:
    static constexpr auto SERVICE = "ChallengeService";
};

} // namespace brivio
