#include "game/controls/stake/StakeSelector.h"

#include <gmock/gmock.h>

namespace brivio {

namespace {

using testing::ElementsAre;

TEST(Stakes, EachStretchGoesByItsOwnStepAndTheRunningValueIsCarriedOn)
{
    struct Case {
        std::vector<int> breakpoints;
        std::vector<int> steps;
        std::vector<int> stakes;
    };
    const std::vector<Case> cases{
        {{10, 50, 100}, {10, 25}, {10, 20, 30, 40, 50, 75, 100}},
        {{10, 45, 100}, {10, 25}, {10, 20, 30, 40, 50, 75, 100}}, // 45 is never landed on
        {{50}, {}, {50}},
        {{10, 50, 100}, {0, -5}, {10, 50, 100}}, // a step that would never end
        {{10, 30, 100}, {10}, {10, 20, 30, 100}}, // too few steps
    };
    for (const Case& each : cases)
        EXPECT_EQ(StakeSelector::buildStakes(each.breakpoints, each.steps), each.stakes);
}

} // namespace

} // namespace brivio
