/*
 * Puts pending achievements straight into the player's cache, has ScreenManager present them over
 * the current screen, and reads the result off the visible controls. The first test goes through
 * the queue with the forward button and collects the names it meets; the second shows one
 * achievement on each screen size and measures how well its texts stand out. Both sign in first,
 * because the definitions they pick from are read after the launch.
 */
#include "game/cache/Cache.h"
#include "game/data/Achievements.h"
#include "game/model/Achievement.h"
#include "game/screens/managers/ScreenManager.h"
#include "game/theme/ButtonsTheme.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Legibility.h"
#include "pilot/Sight.h"

namespace brivio {

namespace {

constexpr auto achievementScreen = "Screen.AchievementCompletedScreen";

TEST_F(Journey, PendingAchievementsShowOnceEachAndOneWithdrawnIsPassedOver)
{
    launchSignedIn();
    pilot.wait(2);
    const RefList<Achievement> all = Achievements::achievements();
    ASSERT_GE(all.size(), 2U);
    auto withdrawn = make<Achievement>();
    // This id stands for an achievement that has no definition. It sits between two known ones, so
    // stopping at it would lose the second name.
    withdrawn->id = "withdrawn";
    Cache::playerPendingAchievements.put(
        {make<PlayerAchievement>(all[0]), make<PlayerAchievement>(withdrawn), make<PlayerAchievement>(all[1])});

    ScreenManager::displayAchievementsOnCurrentScreen();
    QStringList names;
    // Two rounds for three entries, since the withdrawn one gets no screen.
    for (int shown = 0; shown < 2; ++shown) {
        pilot.waitFor("an achievement", [] { return pilot::activeScreenID().startsWith(achievementScreen); });
        pilot.until(ButtonsTheme::FORWARD);
        // Looking for each defined name, not just the expected one, lets a wrong or repeated
        // achievement spoil the list compared below.
        for (const auto& achievement : all) {
            if (pilot.sees(achievement->name))
                names << achievement->name;
        }
        if (shown == 0)
            shot("AchievementCompleted");
        pilot.tap(ButtonsTheme::FORWARD);
        // The next round matches on the screen's prefix alone, which the screen just dismissed
        // would also satisfy.
        pilot.wait(0.5);
    }
    pilot.until(Screens::HOME_SCREEN);
    EXPECT_EQ(names, QStringList({all[0]->name, all[1]->name}));
    EXPECT_EQ(Achievements::getPendingAchievementsCount(), 0);
}

class AchievementLook : public Journey, public testing::WithParamInterface<const char*> {
    ScreenSize size_{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Screens, AchievementLook, testing::ValuesIn(SCREEN_SIZES),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(AchievementLook, TheNameAndTheDescriptionStandOutFromTheRays)
{
    launchSignedIn();
    pilot.wait(2);
    const RefList<Achievement> all = Achievements::achievements();
    ASSERT_FALSE(all.empty());
    Cache::playerPendingAchievements.put({make<PlayerAchievement>(all[0])});
    ScreenManager::displayAchievementsOnCurrentScreen();
    pilot.until(ButtonsTheme::FORWARD);

    QStringList measured;
    for (const pilot::Seen& seen : pilot::visibleControls()) {
        const auto* label = dynamic_cast<ui::Label*>(seen.control.get());
        if (!label || (seen.text() != all[0]->name && seen.text() != all[0]->description))
            continue;
        const Legibility legibility = legibilityOf(seen, *label);
        EXPECT_GE(legibility.ratio, legibility.needed) << legibility.text.toStdString();
        measured << legibility.text;
    }
    // Without this count the test would pass when the loop matched no label at all.
    EXPECT_EQ(measured.size(), 2) << measured.join(", ").toStdString();
}

} // namespace

} // namespace brivio
