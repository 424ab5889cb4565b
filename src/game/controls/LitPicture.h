#pragma once

#include "game/assets/Assets.h"
#include "platform/ui/Control.h"

namespace brivio {

/// A picture standing in a burst of light. The light reaches beyond the control's bounds, which are the picture's, so
/// that it shines over whatever lies around without taking room in a layout.
class LitPicture : public ui::Control {
public:
    struct Art {
        ArtGroup group;
        QString symbol;
    };
    struct Light {
        Art art;
        /// Its width, in widths of the picture.
        double span;
        double alpha = 1;
    };

    LitPicture(Art picture, Light light);

private:
    void initialize() override;
    void draw() override;

    Art picture_;
    Light light_;
    ui::ObjectPtr lightImage_;
    ui::ObjectPtr pictureImage_;
};

} // namespace brivio
