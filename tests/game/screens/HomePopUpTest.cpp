/*
 * Registers invented pop-up kinds with HomeScreenPopUp and records what each display of the home
 * screen brings. A kind counts as due while its type is in the due list; displaying it takes it
 * off, notes it in events and keeps the closing callback. That callback has to be run before the
 * pop-up counts as closed, which visit does by itself and the advert test does by hand.
 */
#include "game/App.h"
#include "game/controls/dialogs/HomeScreenPopUp.h"
#include "game/support/GameFixture.h"

namespace brivio {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HomePopUps : public SignedInFixture {
protected:
    void add(const QString& type, int priority, bool withoutPlay = false, int quietReturns = 0)
    {
        due << type;
        const auto display = [this, type](Callback onClosed) {
            due.removeAll(type);
            events << type;
            close = std::move(onClosed);
        };
        HomeScreenPopUp::registerKind(
            {type, [this, type] { return due.contains(type); }, display, priority, withoutPlay, quietReturns});
    }

    /// What one display of the home screen brings, with any pop-up closed again.
    QString visit(bool afterGame, const QStringList& restrictToType = {})
    {
        HomeScreenPopUp::gamePlayedBefore = afterGame;
        HomeScreenPopUp::displayNext({}, restrictToType);
        // The exchange empties close, so a visit that shows nothing cannot run an earlier pop-up's
        // callback again.
        callIfSet(std::exchange(close, {}));
        return std::exchange(events, {}).join(' ');
    }

    QStringList due;
    QStringList events;
    Callback close;
};

TEST_F(HomePopUps, OneShowsAtATimeByPriorityAndMostOnlyAfterAGame)
{
    add("low", 1);
    add("high", 9);
    add("gift", 5, true);
    EXPECT_EQ(visit(false), "gift");
    EXPECT_EQ(visit(false), "");
    // The restriction holds back high and low although a game was played, and gift has already
    // been shown.
    EXPECT_EQ(visit(true, {"gift"}), "");
    EXPECT_EQ(visit(true), "high");
    // It has been queued, and so needs no further game.
    EXPECT_EQ(visit(false), "low");
    EXPECT_EQ(visit(true), "");
}

TEST_F(HomePopUps, AShyKindWaitsForQuietReturnsAndAnotherPlayerStartsAfresh)
{
    add("shy", 9, false, 2);
    add("plain", 1);
    // Shy outranks plain but gives way to it at first. It comes on the fifth visit, after three
    // that show nothing, one of them without a game.
    const QStringList visits{visit(true), visit(true), visit(false), visit(true), visit(true)};
    EXPECT_THAT(visits, ElementsAre("plain", "", "", "", "shy"));

    add("first", 2);
    add("second", 1);
    EXPECT_EQ(visit(true), "first");
    // Without the reset, second would still be queued and would show without a further game, as
    // low does in the test above.
    HomeScreenPopUp::reset();
    EXPECT_EQ(visit(false), "");
}

TEST_F(HomePopUps, TheyWaitForAnAdvertAndCompleteWhenClosed)
{
    HomeScreenPopUp::init();
    add("gift", 1, true);
    App::dispatchEventWith(AppEvent::INTERSTITIAL_SHOWN);
    HomeScreenPopUp::displayNext([this] { events << "complete"; });
    EXPECT_THAT(events, IsEmpty());

    App::dispatchEventWith(AppEvent::INTERSTITIAL_CLOSED);
    EXPECT_TRUE(HomeScreenPopUp::isPopupDisplayed());
    close();
    EXPECT_THAT(events, ElementsAre("gift", "complete"));
    EXPECT_FALSE(HomeScreenPopUp::isPopupDisplayed());
}

} // namespace

} // namespace brivio
