#pragma once

#include "game/Design.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"

namespace brivio {

/// The bar of the home screen's three tabs. A tap only reports itself: code selects the tab.
class HomeMenu : public ui::Group {
public:
    static constexpr int TAB_COUNT = 3;

    explicit HomeMenu(const std::function<void(int)>& onTapped = {});

    [[nodiscard]] const Ptr<ui::ToggleButton>& button(int index) const { return buttons_.at(index); }
    void select(int index);

private:
    std::vector<Ptr<ui::ToggleButton>> buttons_;
};

} // namespace brivio
