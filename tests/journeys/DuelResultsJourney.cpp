#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/managers/ScreenManager.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Playing.h"

namespace brivio {

namespace {

/// A heads-up or a challenge from its last turn through the summary and the result.
class DuelResults : public Journey {
protected:
    int coins() const { return GameData::requirePlayer().coins; }

    /// Unlocked achievements may come between two screens of the flow.
    void skipAchievements()
    {
        pilot.wait(0.5);
        while (pilot::activeScreenID().startsWith("Screen.AchievementCompletedScreen")) {
            ScreenManager::goToNextScreen();
            pilot.wait(0.5);
        }
    }
};

TEST_F(DuelResults, TheSecondPlayerWinsAndGoesOnToTheNextGame)
{
    launchSignedIn();
    startHeadsUpAsSecond(pilot, local.newPlayer("Bob"), 40);
    EXPECT_EQ(playTurn(pilot), PlayPopUp::WON);
    pilot.until(Screens::HEADS_UP_TURN_SUMMARY_SCREEN);
    shot("summary-start");
    pilot.wait(4);
    shot("summary-middle");
    pilot.wait(12);
    shot("summary-end");
    pilot.tap(ButtonsTheme::FORWARD);
    skipAchievements();
    pilot.until(Screens::HEADS_UP_RESULTS_SCREEN);
    pilot.wait(0.45);
    shot("won-start");
    pilot.wait(0.3);
    shot("won-middle");
    pilot.wait(1.5);
    shot("won-coins");
    pilot.wait(3);
    shot("won-end");
    pilot.tap("STD_OK");
    skipAchievements();
    pilot.until(Screens::HEADS_UP_THEME_PICKER_SCREEN);
}

} // namespace

} // namespace brivio
