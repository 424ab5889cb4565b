#pragma once

#include "game/Design.h"
#include "game/controls/player/AvatarParts.h"
#include "platform/ui/Control.h"

namespace brivio {

/// Rays that spread from its origin into a flat ellipse, behind the avatar being edited. It does not move.
class AvatarEditorFlare : public ui::Control {
public:
    static constexpr int RAY_STEP_DEGREES = 20;
    static constexpr int FIRST_RAY_DEGREES = 8;

private:
    void initialize() override;
};

/// The avatar being edited, over its flare. Each part is set on its own, and shows at once.
class AvatarEditorDisplayer : public ui::Control {
public:
    static constexpr double AVATAR_SCALE = 1;

    AvatarEditorDisplayer();

    [[nodiscard]] int face() const { return parts_[AvatarParts::TYPE_FACE].number; }
    [[nodiscard]] int hair() const { return parts_[AvatarParts::TYPE_HAIR].number; }
    [[nodiscard]] int mouth() const { return parts_[AvatarParts::TYPE_MOUTH].number; }
    [[nodiscard]] int eyes() const { return parts_[AvatarParts::TYPE_EYES].number; }
    [[nodiscard]] int accessory() const { return parts_[AvatarParts::TYPE_ACCESSORY].number; }
    void setFace(int number) { setPart(AvatarParts::TYPE_FACE, number); }
    /// Both layers of hair.
    void setHair(int number);
    void setMouth(int number) { setPart(AvatarParts::TYPE_MOUTH, number); }
    void setEyes(int number) { setPart(AvatarParts::TYPE_EYES, number); }
    void setAccessory(int number) { setPart(AvatarParts::TYPE_ACCESSORY, number); }

    /// The image of a layer, for whoever checks what is shown.
    [[nodiscard]] const Ptr<display::Image>& layer(AvatarParts::Type type) const { return parts_[type].image; }

private:
    struct Layer {
        int number = 0;
        Ptr<display::Image> image;
    };

    void initialize() override;
    void onDispose() override;
    void setPart(AvatarParts::Type type, int number);
    void showPart(AvatarParts::Type type, int number);

    Ptr<AvatarEditorFlare> flare_;
    Ptr<display::Container> layers_;
    /// By type, which is also their order from the bottom.
    std::array<Layer, 6> parts_;
};

} // namespace brivio
