#pragma once

#include "game/model/AvatarLook.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace brivio {

/// The art that avatars are made of. A `scale` is relative to an avatar of 100 design pixels.
class AvatarParts {
public:
    /// The layers, from bottom to top. One hair number chooses both layers of hair.
    enum Type { TYPE_BG_HAIR, TYPE_FACE, TYPE_MOUTH, TYPE_EYES, TYPE_HAIR, TYPE_ACCESSORY };

    /// Needs the main art group.
    static void init();

    [[nodiscard]] static int getNumberOfParts(Type type);
    /// Each part drawn evenly over its whole table, empty parts included.
    [[nodiscard]] static AvatarLook randomLook();
    /// A new image at its place on the avatar. An index out of range gives the nearest part.
    [[nodiscard]] static display::Ptr<display::Image> get(Type type, int index, double scale = 1);
    [[nodiscard]] static display::Ptr<display::Container> getCompleteHair(int index, double scale = 1);
    [[nodiscard]] static display::Ptr<display::Image> getNobodyAvatar(double scale = 1);
    /// Whether this is the invisible image that stands for no hair, no mouth or no accessory.
    [[nodiscard]] static bool isEmpty(const display::Image& part);
};

} // namespace brivio
