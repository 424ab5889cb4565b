/*
 * Checks how progress towards an achievement becomes a percentage, then how the achievements
 * screen presents it. A plain table test calls the descriptor's calculation directly, without
 * launching the game. The journey replaces the definitions, the player's achievements and the
 * recorded progress, opens the list through the home screen manager, and reads the rows back as
 * texts. Both build their data with the same two helpers.
 */
#include "game/controls/achievement/AchievementIcon.h"
#include "game/controls/achievement/AchievementProgressDescriptor.h"
#include "game/controls/profile/ProfileStatDisplayer.h"
#include "game/data/Achievements.h"
#include "game/model/StatCriteria.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "journeys/support/Journey.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

using testing::ElementsAre;

// The id doubles as the name and goes into the description, so a row's text can be predicted:
// "Busy" reads as "Busy Description of Busy".
Ref<Achievement> definition(const QString& id, const QString& criteria, double requiredValue, int rank)
{
    auto achievement = make<Achievement>();
    achievement->id = id;
    achievement->name = id;
    achievement->description = "Description of " + id;
    achievement->criteria = criteria;
    achievement->miscValue = "";
    achievement->requiredValue = requiredValue;
    achievement->rank = rank;
    achievement->picto = "AchievementFastPicto";
    achievement->background = "AchievementLvl2BG";
    return achievement;
}

Ref<PlayerStatCriteriaProgress> counted(const QString& criteria, double progress)
{
    return make<PlayerStatCriteriaProgress>(criteria, OptionalText(""), progress);
}

// Fractions are dropped, not rounded: 80 of 75 is 106.67 and gives 106. Where lower is better the
// ratio is turned round, so 40 against a target of 30 gives 30 / 40, or 75. A target or a progress
// of 0 gives 0 instead of a division by zero.
TEST(AchievementProgress, IsAWholePercentThatIsNeverNegativeNorCapped)
{
    struct Case {
        const char* criteria;
        double progress;
        double required;
        int percent;
    };
    const Case cases[] = {
        {StatCriteria::PLAY_TURNS, 7, 20, 35}, // accumulated
        {StatCriteria::PLAY_TURNS, 7, 0, 0}, // nothing to reach
        {StatCriteria::CORRECT_ANSWERS_PERCENTAGE, 80, 75, 106},
        {StatCriteria::FINISH_TURN_FAST, 40, 30, 75}, // lower is better
        {StatCriteria::FINISH_TURN_FAST, 0, 30, 0},
        {StatCriteria::FINISH_TURN_FAST, -1, 30, 0}, // nothing recorded yet
        {StatCriteria::AVERAGE_TURN_TIME, 12, 10, 0}, // set by the backend
        {StatCriteria::FINISH_TUTORIAL, 1, 1, 0}, // done at once, or not at all
    };
    for (const Case& each : cases) {
        const auto achievement = definition("a", each.criteria, each.required, 1);
        EXPECT_EQ(AchievementProgressDescriptor::progressPercent(*achievement, counted(each.criteria, each.progress)),
                  each.percent)
            << each.criteria << " " << each.progress << " of " << each.required;
    }
    // A player without a progress entry for the criteria counts as being at 0.
    EXPECT_EQ(AchievementProgressDescriptor::progressPercent(*definition("a", StatCriteria::PLAY_TURNS, 5, 1), {}), 0);
}

class AchievementsList : public Journey {
protected:
    AchievementsList() { launchSignedIn(); }

    void openAchievements()
    {
        pilot.until(Screens::HOME_SCREEN);
        pilot.wait(1);
        inHomeFlow(&HomeScreenManager::onAchievement);
        pilot.until(Screens::ACHIEVEMENTS_SCREEN);
        pilot.wait(1);
    }

    // Keeps the order of the visible controls, which the test uses to find a gauge's value and to
    // compare rows. Simplifying turns line breaks into single spaces, so a name and its
    // description read as one line.
    [[nodiscard]] static QStringList visibleTexts()
    {
        QStringList texts;
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            if (!seen.text().isEmpty())
                texts << seen.text().simplified();
        }
        return texts;
    }
};

TEST_F(AchievementsList, ListsEveryDefinitionByRankWithBadgesAndProgress)
{
    pilot.until(Screens::HOME_SCREEN);
    // The ranks go in as 3, 2, 1, so an unsorted list would fail the order checks.
    const auto won = definition("Speedy", StatCriteria::FINISH_TURN_FAST, 30, 3);
    const auto fast = definition("Quick <b>& nimble</b>", StatCriteria::FINISH_TURN_FAST, 20, 2);
    const auto turns = definition("Busy", StatCriteria::PLAY_TURNS, 20, 1);
    Achievements::updateAchievements({won, fast, turns});
    Achievements::updatePlayerAchievements({make<PlayerAchievement>(won)});
    Achievements::updatePlayerAchievementsProgress(
        {counted(StatCriteria::PLAY_TURNS, 7), counted(StatCriteria::FINISH_TURN_FAST, -1)});

    openAchievements();
    shot("achievements");
    const RefList<Achievement> stored = Achievements::achievements();
    EXPECT_TRUE(std::ranges::is_sorted(stored, {}, &Achievement::rank));

    // A gauge's value comes just after its row's text; the badge has none.
    const QStringList texts = visibleTexts();
    // A text that is not found has index -1, so this would return the first text on the screen.
    // For the speedy row, whose check is a negative one, the order check below catches that: no
    // index is less than -1.
    const auto after = [&](const QString& text) { return texts.value(texts.indexOf(text) + 1); };
    const QString busy = "Busy Description of Busy";
    // Our server's texts are markup.
    const QString quick = "Quick & nimble Description of Quick & nimble";
    const QString speedy = "Speedy Description of Speedy";
    EXPECT_EQ(after(busy), "35%") << texts.join(" | ").toStdString();
    EXPECT_EQ(after(quick), "0%");
    EXPECT_FALSE(after(speedy).endsWith('%'));
    EXPECT_LT(texts.indexOf(busy), texts.indexOf(quick));
    EXPECT_LT(texts.indexOf(quick), texts.indexOf(speedy));

    const QSizeF stage = display::stage().size();
    // Moves the finger up by half the stage's height, so the list scrolls down for the second
    // picture.
    pilot.drag({stage.width() / 2, stage.height() * 0.8}, {stage.width() / 2, stage.height() * 0.3});
    pilot.wait(1);
    shot("achievements-scrolled");

    // The descriptor picks its icon from the player's achievements stored above: the one already
    // won gets the badge, the other the gauge. A cast to the wrong type gives null and fails.
    EXPECT_TRUE(dynamic_cast<AchievementIcon*>(AchievementProgressDescriptor(won).icon.get()));
    EXPECT_TRUE(dynamic_cast<ProfileStatDisplayer*>(AchievementProgressDescriptor(fast).icon.get()));
}

} // namespace

} // namespace brivio
