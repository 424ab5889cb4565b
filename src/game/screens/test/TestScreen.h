#pragma once

#include "game/controls/factory/ControlFactory.h"
#include "game/screens/HeadedScreen.h"

namespace brivio {

class HomeGroupedList;
class PullToRefresh;
class StakeSelector;

/// The developers' screen, which replaces the whole game under PRESET_TEST_SCREEN. It runs one routine of
/// TestRoutines.h, which fills it with made-up data and with buttons that drive one area of the game.
class TestScreen : public HeadedScreen {
public:
    TestScreen();

    /// For tests and the pilot, in place of the one that the CMake option BRIVIO_TEST_ROUTINE names. An unknown name
    /// throws.
    static void chooseRoutine(const QString& name);

    /// Under the others: the screen is a vertical stack until a routine gives it another layout.
    Ptr<ui::Button> addButton(const QString& label, ControlFactory::Callback onTriggered, const QString& style = {});

    /// The stake routine's selector.
    Ptr<StakeSelector> stake;
    /// The pull-to-refresh routine's list, and the strip that refreshes it.
    Ptr<HomeGroupedList> list;
    Ptr<PullToRefresh> pullToRefresh;

private:
    void initialize() override;
};

} // namespace brivio
