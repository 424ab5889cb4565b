#include "game/Design.h"
#include "game/controls/profile/ProfileStats.h"
#include "game/data/Categories.h"
#include "game/localization/getLS.h"
#include "game/theme/ControlThemes.h"
#include "journeys/support/Journey.h"
#include "pilot/Sight.h"
#include "platform/display/Stage.h"
#include "platform/ui/Navigator.h"

namespace brivio {

namespace {

/// Rules of layout that a picture would show broken: what covers a text, what falls below the fold.
class ScreenLayout : public Journey {
protected:
    [[nodiscard]] static std::vector<pilot::Seen> textsSeen()
    {
        std::vector<pilot::Seen> texts;
        std::ranges::copy_if(pilot::visibleControls(), std::back_inserter(texts),
                             [](const pilot::Seen& seen) { return !seen.text().isEmpty(); });
        return texts;
    }
};

TEST_F(ScreenLayout, TheLocksOfTheVeiledStatisticsCoverNoneOfTheirTexts)
{
    launch();
    pilot.until(Screens::WELCOME_SCREEN);
    App::instance().activeScreen()->setVisible(false);
    const PlayerProfileResult profile;
    for (const int categories : {0, 3}) {
        SCOPED_TRACE(categories);
        RefList<Category> list = Categories::categories();
        list.resize(std::min<std::size_t>(list.size(), categories));
        const auto veil = display::stage().add<ProfileFakeStatsGroup>(profile, list);
        veil->setWidth(display::stage().width() - 30_dp);
        veil->setPosition(15_dp, 100_dp);
        veil->validate();

        const std::vector<pilot::Seen> texts = textsSeen();
        ASSERT_GT(texts.size(), 12U);
        ASSERT_EQ(veil->locks().size(), 4U);
        for (const ui::ObjectPtr& lock : veil->locks()) {
            const QRectF box = lock->globalBounds();
            EXPECT_GE(box.left(), veil->globalBounds().left());
            EXPECT_LE(box.right(), veil->globalBounds().right());
            for (const pilot::Seen& text : texts)
                EXPECT_FALSE(box.intersects(text.box)) << text.text().toStdString();
        }
        veil->dispose();
        pilot.wait(0.1);
    }
}

TEST_F(ScreenLayout, ANewPlayerSeesThePlayableCupOnTheTournamentsTabWithoutScrolling)
{
    local.configure("HOUSE_OPEN_CHALLENGES", "0");
    signUp();
    arriveHome();
    pilot.tap(TabBarsTheme::HOME_MENU_TOURNAMENTS);
    pilot.wait(1);
    // Every cup shows its prize; the lowest is the cup whose championships lead to the play button.
    std::vector<QRectF> prizes;
    for (const pilot::Seen& text : textsSeen())
        if (text.text() == getLS("HOME_TOURNAMENT_REWARD_TITLE"))
            prizes.push_back(text.box);
    ASSERT_EQ(prizes.size(), 3U);
    for (const QRectF& prize : prizes)
        EXPECT_LE(prize.bottom(), display::stage().height());
}

} // namespace

} // namespace brivio
