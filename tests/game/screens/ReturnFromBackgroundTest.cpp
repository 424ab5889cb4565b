/*
 * Builds absences of a chosen length and asks which actions are due on return: an advert, a forced
 * app update or the offer of received tickets. The first two read their minimum from the
 * configuration in seconds, while the absence is measured in milliseconds.
 */
#include "game/screens/home/HomeScreenAppDeactivation.h"
#include "game/support/GameFixture.h"

namespace brivio {

namespace {

using Absence = HomeScreenAppDeactivation;

class ReturnFromBackground : public SignedInFixture {
protected:
    static Absence away(Millis duration)
    {
        Absence absence(Date{});
        absence.reactivateAt(Date{} + duration);
        return absence;
    }
};

TEST_F(ReturnFromBackground, ASettingOfMinusOneSwitchesItsActionOffAndAnyOtherIsAnInclusiveMinimum)
{
    struct Case {
        int setting;
        Millis away;
        bool due;
    };
    // With 60 configured, 59,999 ms is one short and 60,000 ms is enough. Zero is due even without
    // any time away, and -1 stays off after 30 days.
    const std::vector<Case> cases{
        {-1, std::chrono::hours(24 * 30), false},
        {0, Millis(0), true},
        {60, Millis(59'999), false},
        {60, Millis(60'000), true},
    };
    for (const Case& c : cases) {
        configure(Absence::REACTIVATE_AD_MIN_DELAY_SECONDS, c.setting);
        configure(Absence::REACTIVATE_APP_UPDATE_MIN_DELAY_SECONDS, c.setting);
        EXPECT_EQ(away(c.away).shouldShowAd(), c.due) << c.setting << " after " << c.away.count() << " ms";
        EXPECT_EQ(away(c.away).shouldForceAppUpdate(), c.due) << c.setting << " after " << c.away.count() << " ms";
    }
}

TEST_F(ReturnFromBackground, ReceivedTicketsAreOfferedAfterFiveMinutesAway)
{
    // Five minutes are 300,000 ms, so the first absence is 100 ms short.
    EXPECT_FALSE(away(Millis(299'900)).shouldShowConfirmTicketsPopup());
    EXPECT_TRUE(away(Millis(300'000)).shouldShowConfirmTicketsPopup());
}

} // namespace

} // namespace brivio
