/*
 * Turns a player's profile into four groups of controls: times, categories, games and ranking.
 * Small static functions convert raw numbers into a text and a judging colour, and the builders
 * pass these to the displayers. The hidden variant builds the same groups with placeholders, dims
 * them, and stacks them itself with a lock on each. Its draw() has to lay the groups out before
 * the locks, whose places depend on the finished panels.
 */
#include "game/controls/profile/ProfileStats.h"

#include "game/assets/Assets.h"
#include "game/controls/profile/ProfileRankGroup.h"
#include "game/controls/profile/ProfileStatDisplayer.h"
#include "game/localization/getLS.h"

#include <cmath>

namespace brivio {

namespace {

constexpr auto SECONDS_SIGN = "\u2019\u2019";
constexpr auto UNKNOWN = "??";
constexpr double GROUP_GAP = 20;
constexpr double LOCK_MARGIN = 6;
/// How far the lock reaches down into the panel.
constexpr double LOCK_OVERLAP = 20;

double roundedToTenth(double value)
{
    // Halves go up: 12.34 becomes floor(123.9) / 10 = 12.3, and 12.25 becomes 12.3 too.
    return std::floor(value * 10 + 0.5) / 10;
}

QRgb colorOf(const Category& category)
{
    bool isNumber = false;
    // The first two characters are skipped as a prefix, so 0x39B54A is read as 39B54A. Text that
    // is not hexadecimal after them, or is empty, falls back to the neutral colour.
    const QRgb color = category.color.mid(2).toUInt(&isNumber, 16);
    return isNumber ? color : STAT_COLOR_NEUTRAL;
}

ui::ControlPtr textStat(const char* name, const ProfileStats::Value& value)
{
    return make<ProfileTextStatDisplayer>(getLS(name), value.text, value.color);
}

ui::ControlPtr noCategoryGauge()
{
    // A full grey ring stands for a category that is not there.
    return make<ProfileStatDisplayer>(UNKNOWN, 1, UNKNOWN, QString(), ProfileStats::NO_CATEGORY_COLOR,
                                      ProfileStats::NO_CATEGORY_COLOR);
}

ui::ControlPtr categoryGauge(const Category& category, const std::vector<std::vector<int>>& stats, int position)
{
    // The position in the category list also indexes the results, so both lists have to be in the
    // same order.
    const auto [won, lost] = ProfileStats::categoryPair(stats, position);
    // Only the text is used here, so an empty range will do; the ring takes the category's own
    // colour instead of a judged one.
    const QString percent = ProfileStats::victoryValue(won, lost, {}).text;
    return make<ProfileStatDisplayer>(category.name, ProfileStats::getVictoryPercent(won, lost), percent, "%",
                                      colorOf(category), colorOf(category));
}

ui::ControlPtr gamesGauge(const char* name, int won, int lost, ProfileStats::Range range)
{
    const ProfileStats::Value value = ProfileStats::victoryValue(won, lost, range);
    return make<ProfileStatDisplayer>(getLS(name), ProfileStats::getVictoryPercent(won, lost), value.text, "%",
                                      value.color);
}

template<class Make>
ui::ControlPtr categoriesGroup(const RefList<Category>& categories, const Make& gaugeAt)
{
    constexpr int count = 3;
    std::vector<ui::ControlPtr> gauges;
    gauges.reserve(count);
    // The group has three gauges whatever the list holds: a shorter list is filled up with grey
    // ones, and categories after the third are not shown.
    for (int position = 0; position < count; ++position)
        gauges.push_back(position < std::ssize(categories) ? gaugeAt(*categories[position], position)
                                                           : noCategoryGauge());
    return make<ProfileStatGroup>(getLS("PROFILE_GROUP_CATEGORIES_TITLE"), std::move(gauges));
}

double panelTopOf(const ui::Control& group)
{
    // The two group classes share no base with panelTop(), so the type is tested. The panel gets
    // its position in the group's draw(), which makes the result meaningful only once the group is
    // validated.
    if (const auto* stats = dynamic_cast<const ProfileStatGroup*>(&group))
        return stats->panelTop();
    if (const auto* rank = dynamic_cast<const ProfileRankGroup*>(&group))
        return rank->panelTop();
    return 0;
}

} // namespace

QRgb ProfileStats::getStatColor(double value, Range range, bool lowerIsBetter)
{
    // With bounds of 15 and 20, 14.9 is good, 15 is medium and 20 is bad. When higher is better,
    // bounds of 30 and 60 make 61 good, 60 medium and 30 bad.
    if (lowerIsBetter)
        return value < range.first ? STAT_COLOR_GOOD : value < range.second ? STAT_COLOR_MED : STAT_COLOR_BAD;
    return value > range.second ? STAT_COLOR_GOOD : value > range.first ? STAT_COLOR_MED : STAT_COLOR_BAD;
}

double ProfileStats::getVictoryPercent(int won, int lost)
{
    return won + lost == 0 ? 0 : static_cast<double>(won) / (won + lost);
}

QString ProfileStats::getTimeStat(double seconds)
{
    // 12.3 gives 12,30 and the sign. QString::number writes a point in every locale, so the
    // replacement always finds it.
    return QString::number(seconds, 'f', 2).replace('.', ',') + SECONDS_SIGN;
}

ProfileStats::Value ProfileStats::timeValue(double milliseconds, Range range)
{
    // NaN means unset. It has to be caught here, because each comparison in getStatColor would be
    // false for it and an unknown time would be judged bad.
    if (std::isnan(milliseconds))
        return {QString(UNKNOWN) + SECONDS_SIGN, STAT_COLOR_NEUTRAL};
    // The colour is judged on the rounded figure so that it agrees with the text: 14960 ms shows
    // as 15,00 and, against a first bound of 15, is medium rather than good.
    const double seconds = roundedToTenth(milliseconds * 0.001);
    return {getTimeStat(seconds), getStatColor(seconds, range)};
}

ProfileStats::Value ProfileStats::timeOutValue(double percentage)
{
    if (std::isnan(percentage))
        return {QString(UNKNOWN) + "%", STAT_COLOR_NEUTRAL};
    const double tenth = roundedToTenth(percentage);
    // The text drops the tenth but the colour keeps it: 9.94 shows as 9% and is good, while 9.97
    // rounds to 10.0, shows as 10% and is medium.
    return {QString::number(static_cast<int>(std::floor(tenth))) + "%", getStatColor(tenth, TIME_OUT_RANGES)};
}

ProfileStats::Value ProfileStats::victoryValue(int won, int lost, Range range)
{
    const int total = won + lost;
    // In whole numbers, so that 60 won of 100 is exactly 60.
    const double percent = total == 0 ? 0 : won * 100.0 / total;
    // The text is cut to a whole percent while the colour uses the exact one. With bounds of 30
    // and 60, 605 won of 1000 shows 60 and is good, whereas 60 of 100 shows 60 and is medium.
    return {QString::number(total == 0 ? 0 : won * 100 / total), getStatColor(percent, range, false)};
}

std::pair<int, int> ProfileStats::categoryPair(const std::vector<std::vector<int>>& stats, int position)
{
    if (position < 0 || position >= std::ssize(stats))
        return {0, 0};
    const auto& pair = stats[position];
    // A pair that is too short counts its absent numbers as 0, so one holding only a 4 means 4 won
    // and none lost.
    return {pair.empty() ? 0 : pair[0], pair.size() < 2 ? 0 : pair[1]};
}

std::vector<ui::ControlPtr> ProfileStats::displayRealStats(const PlayerProfileResult& profile,
                                                           const RefList<Category>& categories)
{
    std::vector<ui::ControlPtr> groups;
    groups.push_back(make<ProfileStatGroup>(
        getLS("PROFILE_GROUP_TIME_TITLE"),
        std::vector{textStat("PROFILE_GROUP_TIME_BEST", timeValue(profile.bestTime, BEST_TIME_RANGES)),
                    textStat("PROFILE_GROUP_TIME_AVERAGE", timeValue(profile.averageTime, AVG_TIME_RANGES)),
                    textStat("PROFILE_GROUP_TIME_TIME_OUT", timeOutValue(profile.timeoutPercentage))}));
    // The lambda may capture by reference because categoriesGroup calls it before returning and
    // does not keep it.
    groups.push_back(categoriesGroup(categories, [&](const Category& category, int position) {
        return categoryGauge(category, profile.categoriesStats, position);
    }));
    groups.push_back(make<ProfileStatGroup>(
        getLS("PROFILE_GROUP_GAME_TITLE"),
        std::vector{gamesGauge("PROFILE_GROUP_GAME_HEADSUPS", profile.headsupWon, profile.headsupLost, HEADS_UP_RANGES),
                    gamesGauge("PROFILE_GROUP_GAME_CHALLENGES", profile.challengesWon, profile.challengesLost,
                               CHALLENGES_RANGES),
                    ui::ControlPtr(make<ProfileTextStatDisplayer>(getLS("PROFILE_GROUP_GAME_COUNT"),
                                                                  QString::number(profile.gamesPlayed)))}));
    groups.push_back(
        make<ProfileRankGroup>(getLS("PROFILE_GROUP_RANKINGS_TITLE"), profile.totalNumPlayers, profile.globalRank));
    // The groups have no parent yet; adding and laying them out is left to the caller.
    return groups;
}

ui::ControlPtr ProfileStats::displayFakeStats(const PlayerProfileResult& profile, const RefList<Category>& categories)
{
    return make<ProfileFakeStatsGroup>(profile, categories);
}

ProfileFakeStatsGroup::ProfileFakeStatsGroup(const PlayerProfileResult& profile, const RefList<Category>& categories)
{
    const QString hiddenTime = QString(UNKNOWN) + SECONDS_SIGN;
    const auto hiddenText = [&](const char* name) {
        return ui::ControlPtr(make<ProfileTextStatDisplayer>(getLS(name), hiddenTime));
    };
    const auto hiddenGauge = [](const char* name) {
        return ui::ControlPtr(make<ProfileStatDisplayer>(getLS(name), 0, UNKNOWN, "%"));
    };
    groups_.push_back(make<ProfileStatGroup>(getLS("PROFILE_GROUP_TIME_TITLE"),
                                             std::vector{hiddenText("PROFILE_GROUP_TIME_BEST"),
                                                         hiddenText("PROFILE_GROUP_TIME_AVERAGE"),
                                                         hiddenText("PROFILE_GROUP_TIME_TIME_OUT")}));
    // Names and colours of the categories stay real; the ring is half full whatever the results
    // are.
    groups_.push_back(categoriesGroup(categories, [](const Category& category, int) {
        return ui::ControlPtr(
            make<ProfileStatDisplayer>(category.name, 0.5, UNKNOWN, "%", colorOf(category), colorOf(category)));
    }));
    groups_.push_back(make<ProfileStatGroup>(
        getLS("PROFILE_GROUP_GAME_TITLE"),
        std::vector{hiddenGauge("PROFILE_GROUP_GAME_HEADSUPS"), hiddenGauge("PROFILE_GROUP_GAME_CHALLENGES"),
                    ui::ControlPtr(make<ProfileTextStatDisplayer>(getLS("PROFILE_GROUP_GAME_COUNT"), UNKNOWN))}));
    groups_.push_back(make<ProfileRankGroup>(getLS("PROFILE_GROUP_RANKINGS_TITLE"), profile.totalNumPlayers));
    for (const auto& group : groups_) {
        group->setAlpha(GROUP_ALPHA);
        addChild(group);
    }
    // The locks are children of this control and not of the groups, so the groups' alpha does not
    // dim them. Adding them after the groups keeps them on top.
    for (std::size_t i = 0; i < groups_.size(); ++i)
        locks_.push_back(addChild(LookAssets::getFixed("PremiumLockSymbol")));
}

/// At the right end of the group's title, reaching into its panel.
void ProfileFakeStatsGroup::placeLock(std::size_t index)
{
    const ui::Control& group = *groups_[index];
    // panelTopOf is relative to the group, so the group's own y is added to reach this control's
    // coordinates.
    const double panelTop = group.y() + panelTopOf(group);
    display::Object& lock = *locks_[index];
    lock.setPosition(std::round(group.x() + group.width() - dp(LOCK_MARGIN) - lock.width()),
                     std::round(panelTop + dp(LOCK_OVERLAP) - lock.height()));
}

void ProfileFakeStatsGroup::draw()
{
    double y = 0;
    for (const auto& group : groups_) {
        group->setWidth(width());
        group->validate();
        // Only the placement is rounded; y keeps its fraction, so rounding errors do not add up
        // down the stack.
        ui::place(*group, 0, std::round(y));
        y += group->height() + dp(GROUP_GAP);
    }
    for (std::size_t i = 0; i < groups_.size(); ++i)
        placeLock(i);
    // The gap after the last group is taken off again: four groups 100 high with gaps of 20 end at
    // 480 and measure 460.
    setMeasuredSize({width(), std::max(0.0, y - dp(GROUP_GAP))});
}

} // namespace brivio
