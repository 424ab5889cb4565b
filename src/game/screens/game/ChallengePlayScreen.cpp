/*
 * Plays a challenge's turn and reports its resumption and its end to the manager of the challenge
 * flow.
 */
#include "game/screens/game/ChallengePlayScreen.h"

#include "game/ads/Ads.h"
#include "game/localization/getLS.h"
#include "game/screens/managers/ChallengeScreenManager.h"

namespace brivio {

ChallengePlayScreen::ChallengePlayScreen()
    : TwoPlayersPlayScreen(getLS("CHALLENGE_TITLE"))
    , manager_(ScreenManager::current(), &ScreenManager::flow<ChallengeScreenManager>())
{
}

void ChallengePlayScreen::onResumeCachedTurn()
{
    manager_->onResumeCachedTurn(std::dynamic_pointer_cast<ChallengeGame>(game));
}

void ChallengePlayScreen::turnFinished()
{
    TwoPlayersPlayScreen::turnFinished();
    manager_->turnFinished();
    if (Ads::shouldShowGameInterstitial(manager_->challenge()))
        manager_->canDisplayNextAd = true;
}

} // namespace brivio
