#pragma once

#include "platform/ui/Control.h"

namespace brivio {

class RCGBar;

/// How a play screen stands, from top to bottom: the race bar, the questions and the jostle button, each in a band
/// across the screen that the play padding keeps clear of the stage's sides. The race bar is drawn above the others.
class PlayLayout {
public:
    struct Parts {
        display::Ptr<RCGBar> raceBar;
        ui::ControlPtr questions;
        ui::ControlPtr joker;
    };

    /// Adds the parts to a screen with an anchor layout. They fill it, or what a header at its top leaves.
    PlayLayout(ui::Control& screen, Parts parts, ui::ControlPtr header = nullptr);

    /// Before each layout of the screen, with the height that it has.
    void placeQuestions(double height);

    [[nodiscard]] const ui::ControlPtr& raceBarBand() const { return raceBarBand_; }

private:
    Parts parts_;
    ui::ControlPtr header_;
    ui::ControlPtr raceBarBand_;
};

/// What dims a play screen under the word that ends a turn.
[[nodiscard]] ui::ObjectPtr popUpOverlayFactory();

} // namespace brivio
