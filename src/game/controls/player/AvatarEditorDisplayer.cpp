/*
 * Stacks the images of an avatar's parts over a fan of rays. The part numbers live in an array
 * indexed by type and are accepted before set-up, which then makes the images from them. After
 * that, a changed number replaces just its own layer, at the child index given by its type, so the
 * stacking order holds whichever part changes.
 */
#include "game/controls/player/AvatarEditorDisplayer.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/controls/player/Avatar.h"

namespace brivio {

namespace {

constexpr double RAY_SCALE = 2;
constexpr double FLATTENING = 0.75;

} // namespace

void AvatarEditorFlare::initialize()
{
    setTouchable(false);
    // The counter starts one step early, at -12, because the test adds the step first. The rays
    // run from 8 to 348 degrees, 18 in all; 368 would repeat the first.
    for (int degrees = FIRST_RAY_DEGREES - RAY_STEP_DEGREES; (degrees += RAY_STEP_DEGREES) < 360 + FIRST_RAY_DEGREES;) {
        const auto ray = addChild(AppAssets::getFixed("AvatarEditorFlareRay"));
        // Pivoted at the middle of its left edge, each ray points away from the origin.
        ray->setPivot(0, ray->height() / 2);
        ray->setScale(RAY_SCALE);
        ray->setRotation(qDegreesToRadians(static_cast<double>(degrees)));
    }
    // Squashes the container after the rays are turned, so the circle flattens as a whole.
    setScaleY(FLATTENING);
}

AvatarEditorDisplayer::AvatarEditorDisplayer()
{
    const double side = dp(Avatar::DESIGN_SIZE * AVATAR_SCALE);
    setSize(side, side);
}

void AvatarEditorDisplayer::initialize()
{
    setTouchable(false);
    flare_ = add<AvatarEditorFlare>();
    flare_->setPosition(width() / 2, height() / 2);
    layers_ = add<display::Container>();
    // Parts may have been set before set-up.
    for (int type = AvatarParts::TYPE_BG_HAIR; type <= AvatarParts::TYPE_ACCESSORY; ++type)
        showPart(static_cast<AvatarParts::Type>(type), parts_[type].number);
}

void AvatarEditorDisplayer::setHair(int number)
{
    // Checking the front layer is enough, since both layers of hair are set together and hold the
    // same number.
    if (number == hair())
        return;
    showPart(AvatarParts::TYPE_BG_HAIR, number);
    showPart(AvatarParts::TYPE_HAIR, number);
}

void AvatarEditorDisplayer::setPart(AvatarParts::Type type, int number)
{
    if (number != parts_[type].number)
        showPart(type, number);
}

void AvatarEditorDisplayer::showPart(AvatarParts::Type type, int number)
{
    Layer& layer = parts_[type];
    layer.number = number;
    if (!isInitialized())
        return;
    const auto image = AvatarParts::get(type, number, AVATAR_SCALE);
    image->setSmoothing(display::Smoothing::Trilinear);
    // The old image goes first, so that the new one can take over its index.
    if (layer.image)
        layer.image->dispose();
    // The types are in order from the bottom.
    layer.image = layers_->addChildAt(image, std::min(static_cast<int>(type), layers_->numChildren()));
}

void AvatarEditorDisplayer::onDispose()
{
    parts_ = {};
    flare_ = nullptr;
    layers_ = nullptr;
    Control::onDispose();
}

} // namespace brivio
