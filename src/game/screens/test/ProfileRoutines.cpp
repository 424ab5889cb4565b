/*
 * Shows two groups of three profile gauges with fixed sample figures, to check their look without
 * any player data. A small table of plain values describes each gauge, and one helper turns such a
 * table into a titled group.
 */
#include "game/controls/profile/ProfileStatDisplayer.h"
#include "game/controls/profile/ProfileStats.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"

namespace brivio {

namespace {

// The samples are filled in by position, so the order of the fields matters, both there and where
// they are unpacked. The fraction and the text are independent: a time of 16.3 seconds out of 60
// fills about 0.27 of the ring, and its text is split into "16" and ",3s".
struct SampleGauge {
    const char* name;
    double fraction;
    const char* value;
    const char* unit;
    QRgb ringColor;
    QRgb nameColor;
};

// The array type fixes the size of a group at three gauges.
ui::ControlPtr sampleGroup(const QString& title, const std::array<SampleGauge, 3>& gauges)
{
    std::vector<ui::ControlPtr> stats;
    stats.reserve(gauges.size());
    for (const auto& [name, fraction, value, unit, ringColor, nameColor] : gauges)
        stats.push_back(make<ProfileStatDisplayer>(name, fraction, value, unit, ringColor, nameColor));
    return make<ProfileStatGroup>(title, std::move(stats));
}

void testProfile(TestScreen& screen)
{
    screen.setLayout(ui::VerticalLayout{.gap = 20_dp, .padding = 15_dp});
    screen.addChild(
        sampleGroup("STATISTIQUES",
                    {{{"Meilleur Temps", 16.3 / 60, "16", ",3s", ProfileStats::STAT_COLOR_GOOD, STAT_COLOR_NEUTRAL},
                      {"Temps moyen", 32.3 / 60, "32", ",3s", ProfileStats::STAT_COLOR_MED, STAT_COLOR_NEUTRAL},
                      {"Time out", 0.3, "30", "%", ProfileStats::STAT_COLOR_BAD, STAT_COLOR_NEUTRAL}}}));
    screen.addChild(sampleGroup("VICTOIRES PAR CATEGORIES",
                                {{{"Divertissement", 0.77, "77", "%", 0xE41682, 0xE41682},
                                  {"Sport", 0.58, "58", "%", 0x1665E4, 0x1665E4},
                                  {"Culture", 0.3, "30", "%", 0xE46916, 0xE46916}}}));
}

} // namespace

TestRoutines profileRoutines()
{
    return {{"testProfile", testProfile}};
}

} // namespace brivio
