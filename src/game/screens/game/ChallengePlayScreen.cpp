#include "game/screens/game/ChallengePlayScreen.h"

#include "game/ads/Ads.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"
#include "game/screens/managers/ChallengeScreenManager.h"
#include "game/social/OpenGraph.h"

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
    const Ref<ChallengeGame>& challenge = manager_->challenge();
    GameData::consumeTickets(challenge->getFee());
    OpenGraph::create(challenge);
    if (!currentTurn->endReached())
        challenge->sawResults(GameData::player);
    manager_->turnFinished();
    if (Ads::shouldShowGameInterstitial(challenge))
        manager_->canDisplayNextAd = true;
}

} // namespace brivio
