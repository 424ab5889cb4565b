#pragma once

#include <memory>

namespace brivio {

class HomeScreen {
public:
    static constexpr auto HEADS_UP_SCREEN = "HomeScreen.Tab.HeadsUp";
    static constexpr auto CHALLENGES_SCREEN = "HomeScreen.Tab.Challenges";
    static constexpr auto TOURNAMENTS_SCREEN = "HomeScreen.Tab.Tournaments";

    [[nodiscard]] static std::shared_ptr<HomeScreen> instance();

    void onHeadsUpPushReceivedUpdate();
};

} // namespace brivio
