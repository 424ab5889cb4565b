#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"

namespace brivio {

/// The base of the screens with a header. When the flow offers a way back, the screen has a back button and the back
/// key does the same. Its content is not clipped.
class HeadedScreen : public ui::PanelScreen {
public:
    explicit HeadedScreen(QString title = {});

protected:
    // Overrides of these call the base class's.
    void initialize() override;
    /// Once, when the screen has first slid in.
    virtual void transitionComplete();
    virtual void backButtonTriggered();

    /// Null without a way back.
    [[nodiscard]] const display::Ptr<ui::Button>& backButton() const { return backButton_; }

    bool flushCacheOnTransitionComplete = true;

private:
    bool hasPreviousScreen_;
    display::Ptr<ui::Button> backButton_;
};

/// The base of the screens without a header.
using LayoutScreen = ui::Screen;

} // namespace brivio
