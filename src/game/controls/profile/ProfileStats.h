#pragma once

#include "game/model/PlayerProfileResult.h"
#include "game/model/Theme.h"
#include "platform/ui/Control.h"

#include <QRgb>

namespace brivio {

/// The statistics section of a profile: times, victories by category, games and the global ranking, each judged
/// green, orange or red where it has a scale.
class ProfileStats {
public:
    static constexpr QRgb STAT_COLOR_GOOD = 0x39B54A;
    static constexpr QRgb STAT_COLOR_MED = 0xF7931E;
    static constexpr QRgb STAT_COLOR_BAD = 0xD33333;
    static constexpr QRgb NO_CATEGORY_COLOR = 0x7F7F7F;

    struct Range {
        double first;
        double second;
    };
    // Seconds, then percents.
    static constexpr Range BEST_TIME_RANGES{15, 20};
    static constexpr Range AVG_TIME_RANGES{30, 45};
    static constexpr Range TIME_OUT_RANGES{10, 30};
    static constexpr Range HEADS_UP_RANGES{30, 60};
    static constexpr Range CHALLENGES_RANGES{30, 60};

    /// A value on a bound takes the worse side.
    [[nodiscard]] static QRgb getStatColor(double value, Range range, bool lowerIsBetter = true);
    /// From 0 to 1; 0 when nothing was played.
    [[nodiscard]] static double getVictoryPercent(int won, int lost);
    /// Two decimals after a comma, whatever the language, then the seconds sign.
    [[nodiscard]] static QString getTimeStat(double seconds);

    /// A statistic's text and the colour that judges it.
    struct Value {
        QString text;
        QRgb color;

        bool operator==(const Value&) const = default;
    };
    /// From milliseconds, to the nearest tenth of a second; unknown when unset.
    [[nodiscard]] static Value timeValue(double milliseconds, Range range);
    [[nodiscard]] static Value timeOutValue(double percentage);
    /// The whole percent won, judged higher better.
    [[nodiscard]] static Value victoryValue(int won, int lost, Range range);
    /// Won and lost at a position; a missing pair counts as nothing played.
    [[nodiscard]] static std::pair<int, int> categoryPair(const std::vector<std::vector<int>>& stats, int position);

    /// The four groups, over the category list taken when the profile was opened.
    [[nodiscard]] static std::vector<ui::ControlPtr> displayRealStats(const PlayerProfileResult& profile,
                                                                      const RefList<Category>& categories);
    /// The same groups, dimmed, with every value hidden.
    [[nodiscard]] static ui::ControlPtr displayFakeStats(const PlayerProfileResult& profile,
                                                         const RefList<Category>& categories);
};

/// The four statistics groups of a player who is not shown them, stacked and dimmed. A lock at the end of each title,
/// over the group, tells that it is closed rather than missing.
class ProfileFakeStatsGroup : public ui::Control {
public:
    static constexpr double GROUP_ALPHA = 0.2;

    ProfileFakeStatsGroup(const PlayerProfileResult& profile, const RefList<Category>& categories);

    [[nodiscard]] const std::vector<ui::ObjectPtr>& locks() const { return locks_; }

private:
    void draw() override;
    void placeLock(std::size_t index);

    std::vector<ui::ControlPtr> groups_;
    std::vector<ui::ObjectPtr> locks_;
};

} // namespace brivio
