/*
 * Chains the scripted game, its results and the home tour, then hands over to login for an
 * anonymous player and to home otherwise.
 */
#include "game/screens/managers/TutorialScreenManager.h"

#include "game/model/HeadsUpGame.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/managers/LoginScreenManager.h"

namespace brivio {

TutorialScreenManager::TutorialScreenManager(bool isAnonymous)
    : ScreenManager(CLASS_NAME)
    , isAnonymous_(isAnonymous)
{
    addScreen({Screens::TUTORIAL_HEADS_UP_SCREEN});
    if (isAnonymous)
        setNextManager<LoginScreenManager>();
    else
        setNextManager<HomeScreenManager>();
}

void TutorialScreenManager::onTutorialStarted()
{
    // Takes the game as it is now, so setGame must have been called before. An anonymous player
    // gets no achievement screens after the tour.
    addScreen({Screens::TUTORIAL_HEADS_UP_RESULTS_SCREEN, withData(GameInputs{game_})});
    addScreen({.id = Screens::TUTORIAL_HOME_SCREEN, .displayAchievements = !isAnonymous_});
}

} // namespace brivio
