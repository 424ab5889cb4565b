/*
 * Gives game flows a common ending: home as the next manager, and a last screen flagged for
 * achievements and adverts. The listener set at construction keeps the latest overtaking, which
 * addResults() reads when it extends the chain.
 */
#include "game/screens/managers/GameScreenManager.h"

#include "game/App.h"
#include "game/screens/managers/HomeScreenManager.h"

namespace brivio {

GameScreenManager::GameScreenManager(const char* className)
    : ScreenManager(className)
{
    setNextManager<HomeScreenManager>();
    App::addEventListener(AppEvent::JOSTLED_RANKING_FRIEND, this,
                          [this](const JostledRankingFriendEvent& event) { jostledFriend_ = event; });
}

void GameScreenManager::addLastScreen(ScreenDescriptor descriptor)
{
    descriptor.displayAchievements = true;
    descriptor.displayAds = true;
    addScreen(std::move(descriptor));
}

void GameScreenManager::addResults(const ScreenDescriptor& results)
{
    if (!jostledFriend_)
        return addLastScreen(results);
    // The results go in unflagged here, so achievements and adverts wait for the friend's screen,
    // now the last one.
    addScreen(results);
    addLastScreen({.id = Screens::FRIENDS_RANKING_FRIEND_JOSTLED_SCREEN,
                   .data = withData(*jostledFriend_),
                   .forcePush = results.forcePush});
}

void GameScreenManager::logCreation() const
{
    logChain(toString() + " created. Screen chain : ");
}

} // namespace brivio
