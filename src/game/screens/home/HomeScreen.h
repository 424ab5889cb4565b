#pragma once

#include <memory>

namespace brivio {

class HomeScreen {
public:
    [[nodiscard]] static std::shared_ptr<HomeScreen> instance();

    void onHeadsUpPushReceivedUpdate();
};

} // namespace brivio
