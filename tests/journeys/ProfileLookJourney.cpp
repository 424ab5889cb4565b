/*
 * Measures whether the texts of a profile can be read against what is drawn behind them, at a
 * range of screen sizes. The test opens the player's own profile, then a stranger's without and
 * with premium, and measures the labels in sight at the top and again after scrolling down. Labels
 * whose colours carry a meaning of their own are left out. A profile must be closed with back()
 * before the next one is opened from the home screen.
 */
#include "game/Design.h"
#include "game/controls/profile/ProfileStatDisplayer.h"
#include "game/controls/profile/ProfileStats.h"
#include "game/localization/getLS.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/profile/ProfilePlayerGroup.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Legibility.h"
#include "pilot/Sight.h"
#include "platform/display/Rendering.h"
#include "platform/display/Stage.h"
#include "platform/ui/Label.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/Screen.h"

#include <QColor>

namespace brivio {

namespace {

// Climbs from the object itself up to the root, so an object that is a Kind counts as within one.
template<class Kind>
bool isWithin(const display::Object& object)
{
    for (const display::Object* up = &object; up; up = up->parent())
        if (dynamic_cast<const Kind*>(up))
            return true;
    return false;
}

/// The dimmed statistics are veiled on purpose; the medal counts and the judged values take their letters and halos
/// from the colours that stand for the cups and for good, medium and bad, which are the game's own signs.
bool keepsItsOwnColors(const ui::Label& label)
{
    if (isWithin<ProfileFakeStatsGroup>(label) || isWithin<ProfileStatMedalDisplayer>(label))
        return true;
    static constexpr std::array judged{ProfileStats::STAT_COLOR_GOOD, ProfileStats::STAT_COLOR_MED,
                                       ProfileStats::STAT_COLOR_BAD};
    // The mask drops the bits above the 24 of the colour, so that an alpha value does not spoil
    // the comparison.
    return std::ranges::find(judged, label.textFormat().color & 0xFFFFFF) != judged.end();
}

class ProfileLook : public Journey, public testing::WithParamInterface<const char*> {
protected:
    // Goes through the home screen's manager rather than through taps, so any player can be
    // opened; the wait lets the profile come in.
    void openProfile(const Ref<Player>& player)
    {
        inHomeFlow([&](HomeScreenManager& home) { home.onProfile(player); });
        pilot.wait(2);
    }

    void back()
    {
        pilot.key(display::Key::Back);
        pilot.wait(1.5);
    }

    void scrollDown()
    {
        const QSizeF size = display::stage().size();
        // Drags upwards over 60 % of the height, for example from 672 to 96 on a stage 960 high.
        pilot.drag({size.width() / 2, size.height() * 0.7}, {size.width() / 2, size.height() * 0.1});
        pilot.wait(1.5);
    }

    /// Each text in sight between the header and the bar of actions, measured against the picture that lies under it.
    static std::vector<Legibility> legibility()
    {
        // Null when the active screen has no panel; the limits then fall back to the whole stage,
        // as the lower one does without a footer.
        auto* screen = dynamic_cast<ui::PanelScreen*>(App::instance().activeScreen().get());
        const double bottom =
            screen && screen->footer() ? screen->footer()->globalBounds().top() : display::stage().height();
        const double top = screen ? screen->header()->globalBounds().bottom() : 0;
        std::vector<Legibility> measured;
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            const auto* label = dynamic_cast<ui::Label*>(seen.control.get());
            // A label that is partly under the header or the footer is left out, since its box
            // would be measured against them.
            const bool inSight = seen.box.top() >= top && seen.box.bottom() <= bottom;
            if (!label || !inSight || seen.text().trimmed().isEmpty() || keepsItsOwnColors(*label))
                continue;
            measured.push_back(legibilityOf(seen, *label));
        }
        return measured;
    }

    /// At the top and at the bottom of the profile.
    void expectLegible(const char* what)
    {
        SCOPED_TRACE(what);
        std::size_t measured = 0;
        // Measures first and scrolls afterwards, so the second round sees the lower part.
        for (int page = 0; page < 2; ++page) {
            const std::vector<Legibility> texts = legibility();
            measured += texts.size();
            for (const Legibility& text : texts)
                EXPECT_GE(text.ratio, text.needed) << text.text.toStdString();
            scrollDown();
        }
        // Guards against passing without having found a single text.
        EXPECT_GT(measured, 0U);
    }

private:
    // Built from the test's parameter along with the fixture, so it is in place before the test
    // body starts the game.
    ScreenSize size_{GetParam()};
};

// One run per screen size, named after the size itself.
INSTANTIATE_TEST_SUITE_P(Screens, ProfileLook, testing::ValuesIn(SCREEN_SIZES),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(ProfileLook, TheLabelsOfAProfileStandOutFromWhatTheyAreDrawnOn)
{
    signUp();
    const Caller bob = local.newPlayer("Bob");
    bob.call("FriendService/addFriendWithUsername", {"Ann"});
    arriveHome();
    openProfile(GameData::player);
    expectLegible("own, veiled");
    back();
    openProfile(bob.player());
    expectLegible("a stranger's, veiled");
    back();
    // Premium lifts the veil from a stranger's statistics, so the profile is opened anew to show
    // them in full.
    GameData::player->isPremium = true;
    openProfile(bob.player());
    expectLegible("a stranger's, in full");
}

} // namespace

} // namespace brivio
