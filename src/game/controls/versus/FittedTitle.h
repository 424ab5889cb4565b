#pragma once

#include "game/Design.h"
#include "game/controls/versus/GameCaptions.h"
#include "platform/ui/Label.h"

namespace brivio {

/// The name of a theme or a round, shrunk until it is no higher than one line of its normal size.
/// Its owner gives it a width.
class FittedTitle : public ui::Control {
public:
    enum class Level { Title, Subtitle };

    explicit FittedTitle(const ColoredText& title, Level level = Level::Title);

private:
    void draw() override;

    QRgb color_;
    Level level_;
    Ptr<ui::Label> label_;
};

} // namespace brivio
