/*
 * Checks how friends are ordered and kept unique, and how profile statistics turn into a text, a
 * colour and a gauge position. The statistics functions are static and need no signed-in player,
 * so tables of inputs and expected results drive them. Many rows sit right beside a limit, where
 * rounding decides the colour. Missing figures, given as NAN, a rank of -1 or an absent category,
 * have rows of their own.
 */
#include "game/controls/friends/FriendList.h"
#include "game/controls/profile/ProfileRankGroup.h"
#include "game/controls/profile/ProfileStatDisplayer.h"
#include "game/controls/profile/ProfileStats.h"
#include "game/data/Friends.h"
#include "game/support/GameFixture.h"

namespace brivio {

namespace {

using Value = ProfileStats::Value;
constexpr QRgb good = ProfileStats::STAT_COLOR_GOOD;
constexpr QRgb medium = ProfileStats::STAT_COLOR_MED;
constexpr QRgb bad = ProfileStats::STAT_COLOR_BAD;

TEST(FriendOrder, NamesSortWhateverTheirCaseAndAccents)
{
    const auto named = [](const QString& username, const QString& displayName = {}) {
        auto row = make<ListFriendData>();
        row->uniqueUsername = username;
        row->displayName = displayName;
        return row;
    };
    // By character code "B" comes before "a", so a plain comparison would put Bob first.
    EXPECT_LT(FriendList::compare(*named("alice"), *named("Bob")), 0);
    EXPECT_LT(FriendList::compare(*named("Bob"), *named("Émile")), 0);
    EXPECT_EQ(FriendList::compare(*named("elodie"), *named("Élodie")), 0);
    // With no username the display name takes its place in the comparison.
    EXPECT_EQ(FriendList::compare(*named("", "Zed"), *named("zed")), 0);
}

using FriendsStore = SignedInFixture;

TEST_F(FriendsStore, AFriendIsNeverListedTwice)
{
    Friends::addFriendOnLocal(bob);
    // A separate object with the same id and a username that differs in case: adding it must not
    // make a second row.
    const auto sameId = aPlayer("bob");
    sameId->uniqueUsername = "BOB";
    Friends::addFriendOnLocal(sameId);
    Friends::addFriendOnLocal(aPlayer("cy"));
    QStringList ids;
    for (const auto& data : Friends::friends())
        ids << data->playerId;
    EXPECT_EQ(ids, QStringList({"bob", "cy"}));
}

TEST(ProfileStatistics, TimesAreRoundedToTheTenthThenJudged)
{
    // The colour follows the rounded value. 14'960 ms becomes 15.0 s and is medium although it
    // lies under 15 s, while 14'940 becomes 14.9 and is good. The upper limits are already bad:
    // 20.0 for a best time, 45.0 for an average.
    const std::vector<std::tuple<double, ProfileStats::Range, Value>> times{
        {14'960, ProfileStats::BEST_TIME_RANGES, {"15,00\u2019\u2019", medium}},
        {14'940, ProfileStats::BEST_TIME_RANGES, {"14,90\u2019\u2019", good}},
        {15'234, ProfileStats::BEST_TIME_RANGES, {"15,20\u2019\u2019", medium}},
        {19'960, ProfileStats::BEST_TIME_RANGES, {"20,00\u2019\u2019", bad}},
        {44'960, ProfileStats::AVG_TIME_RANGES, {"45,00\u2019\u2019", bad}},
        {29'940, ProfileStats::AVG_TIME_RANGES, {"29,90\u2019\u2019", good}},
        {NAN, ProfileStats::AVG_TIME_RANGES, {"??\u2019\u2019", STAT_COLOR_NEUTRAL}},
    };
    for (const auto& [milliseconds, range, shown] : times)
        EXPECT_EQ(ProfileStats::timeValue(milliseconds, range), shown) << milliseconds;

    // Rounded to the tenth first, then cut to a whole number: 9.94 gives 9.9 and shows 9%, while
    // 9.96 gives 10.0 and shows 10%.
    const std::vector<std::pair<double, Value>> timeOuts{
        {9.96, {"10%", medium}},  {9.94, {"9%", good}}, {12.96, {"13%", medium}},
        {12.94, {"12%", medium}}, {30, {"30%", bad}},   {NAN, {"??%", STAT_COLOR_NEUTRAL}},
    };
    for (const auto& [percentage, shown] : timeOuts)
        EXPECT_EQ(ProfileStats::timeOutValue(percentage), shown) << percentage;
}

TEST(ProfileStatistics, VictoriesAreWholePercentsJudgedHigherBetter)
{
    // The shown percentage is cut, not rounded: 2 won of 3 is 66.67 and reads 66. Above 60 is good
    // and 30 or less is bad. With no games played the result is 0 rather than a division by zero.
    const std::vector<std::tuple<int, int, Value, double>> games{
        {60, 40, {"60", medium}, 0.6}, {61, 39, {"61", good}, 0.61}, {31, 69, {"31", medium}, 0.31},
        {30, 70, {"30", bad}, 0.3},    {0, 0, {"0", bad}, 0},        {5, 0, {"100", good}, 1},
        {2, 1, {"66", good}, 2.0 / 3},
    };
    for (const auto& [won, lost, shown, fraction] : games) {
        EXPECT_EQ(ProfileStats::victoryValue(won, lost, ProfileStats::HEADS_UP_RANGES), shown) << won << "/" << lost;
        // Despite its name, getVictoryPercent returns a fraction from 0 to 1, and does so before
        // any cutting.
        EXPECT_DOUBLE_EQ(ProfileStats::getVictoryPercent(won, lost), fraction);
    }
    // Each inner list holds the won and lost counts of one category. A missing count reads as 0,
    // and so does a category past the end.
    EXPECT_EQ(ProfileStats::categoryPair({{3, 1}, {2}}, 0), std::pair(3, 1));
    EXPECT_EQ(ProfileStats::categoryPair({{3, 1}, {2}}, 1), std::pair(2, 0));
    EXPECT_EQ(ProfileStats::categoryPair({{3, 1}}, 2), std::pair(0, 0));
}

TEST(ProfileStatistics, TheRankGaugeReadsFromTheLastPlaceToTheFirst)
{
    using enum ProfileStatRankDisplayer::Fill;
    // Ranks count from 0, and the position is 1 - rank / (total - 1): rank 100 of 300 gives 1 -
    // 100 / 299, about 0.67. The colour changes at each third of the total. A rank past the end
    // stays at 0, and -1, no rank, sits in the middle. A total of 1 or 0 would divide by zero or
    // less, so rank 0 is simply the top.
    const std::vector<std::tuple<int, int, ProfileStatRankDisplayer::Fill, double>> places{
        {300, 0, Green, 1},
        {300, 99, Green, 1 - 99.0 / 299},
        {300, 100, Orange, 1 - 100.0 / 299},
        {300, 199, Orange, 1 - 199.0 / 299},
        {300, 200, Red, 1 - 200.0 / 299},
        {300, 299, Red, 0},
        {300, 450, Red, 0},
        {300, -1, Orange, 0.5},
        {1, 0, Green, 1},
        {0, 0, Green, 1},
        {0, -1, Orange, 0.5},
    };
    for (const auto& [total, rank, fill, position] : places) {
        EXPECT_EQ(ProfileStatRankDisplayer::fillOf(total, rank), fill) << rank << " of " << total;
        EXPECT_DOUBLE_EQ(ProfileStatRankDisplayer::positionOf(total, rank), position) << rank << " of " << total;
    }
}

} // namespace

} // namespace brivio
