/*
 * Caches three games in which bob, cheeky and ann each give up, then checks which ones ann is told
 * about. The pending list leaves out the game she gave up herself, and asking to show it empties
 * it, so a second request adds no prompts. Each announcement is acknowledged to the backend, one
 * call at a time.
 */
#include "game/data/HeadsUps.h"
#include "game/screens/managers/HeadsUpGameManager.h"
#include "game/support/GameFixture.h"

namespace brivio {

namespace {

using GivenUpAlerts = SignedInFixture;

TEST_F(GivenUpAlerts, EachGameIsAnnouncedOnceHoweverOftenTheHomeAsks)
{
    const auto cheeky = aPlayer("cheeky");
    cheeky->uniqueUsername = "<b>Cheeky</b>";
    for (const auto& [id, giver] : {std::pair{"first", bob}, std::pair{"second", cheeky}, std::pair{"own", ann}}) {
        const auto game = aHeadsUp(id, {ann, giver == ann ? aPlayer("dan") : giver});
        game->giveUpFor(giver);
        HeadsUps::cache(game);
    }
    EXPECT_EQ(idsOf(HeadsUpGameManager::getPendingGivenUpGames()), "first second");

    // Two refreshes in a row, then the player taps through whatever shows.
    HeadsUpGameManager::showPendingGivenUpGames();
    HeadsUpGameManager::showPendingGivenUpGames();
    EXPECT_TRUE(HeadsUpGameManager::getPendingGivenUpGames().empty());
    QStringList announced;
    // The limit of 5 ends the loop even if a prompt never goes away; the size check then fails.
    for (int shown = 0; !prompt().isEmpty() && shown < 5; ++shown) {
        announced << prompt();
        press("STD_OK");
        wait(1000);
    }
    EXPECT_EQ(announced.size(), 2);
    EXPECT_EQ(backend.sent().count("sawGivenUpResult"), 1);
    // The second acknowledgement is sent only once the first is answered, so the count goes from 1
    // to 2 here.
    for (int i = 0; i < 3; ++i) {
        if (backend.call().method == "HeadsUpService/sawGivenUpResult")
            backend.answer();
        wait(100);
    }
    EXPECT_EQ(backend.sent().count("sawGivenUpResult"), 2);
    HeadsUpGameManager::showPendingGivenUpGames();
    EXPECT_TRUE(prompt().isEmpty());
}

} // namespace

} // namespace brivio
