/*
 * Stacks the layers of a look as child images, at the scale that brings the design avatar to the
 * requested size. The constructors copy the look, and addLayers() fetches the images from
 * AvatarParts and notes where the visible art begins. The static setters change only the player's
 * record, not a picture already made.
 */
#include "game/controls/player/AvatarPicture.h"

#include "game/controls/player/Avatar.h"
#include "game/controls/player/AvatarParts.h"
#include "game/model/Player.h"

namespace brivio {

AvatarPicture::AvatarPicture(const Ref<Player>& player, double size)
    : look_(player ? player->avatar : AvatarLook{})
{
    if (player)
        addLayers(size);
    else
        addChild(AvatarParts::getNobodyAvatar(size / Avatar::DESIGN_SIZE));
}

AvatarPicture::AvatarPicture(const AvatarLook& look, double size)
    : look_(look)
{
    addLayers(size);
}

Ptr<AvatarPicture> AvatarPicture::getAvatar(const AvatarLook& look)
{
    return make<AvatarPicture>(look, Avatar::DEFAULT_SIZE);
}

Ptr<AvatarPicture> AvatarPicture::getRandomAvatar()
{
    return getAvatar(AvatarParts::randomLook());
}

void AvatarPicture::setAvatar(Player& player, const AvatarLook& look)
{
    player.avatar = look;
}

void AvatarPicture::setRandomAvatarForPlayer(Player& player)
{
    setAvatar(player, AvatarParts::randomLook());
}

void AvatarPicture::addLayers(double size)
{
    using enum AvatarParts::Type;
    // The order is the stacking order, since each child is added above the one before. The hair
    // number appears twice, for the layers behind and in front of the face.
    const std::pair<AvatarParts::Type, int> layers[]{
        {TYPE_BG_HAIR, look_.hair}, {TYPE_FACE, look_.face}, {TYPE_MOUTH, look_.mouth},
        {TYPE_EYES, look_.eyes},    {TYPE_HAIR, look_.hair}, {TYPE_ACCESSORY, look_.accessory},
    };
    QRectF content;
    for (const auto& [type, index] : layers) {
        const auto layer = addChild(AvatarParts::get(type, index, size / Avatar::DESIGN_SIZE));
        // An empty part still has bounds, which would stretch the union though nothing shows
        // there.
        if (!AvatarParts::isEmpty(*layer))
            content |= layer->bounds();
    }
    contentOrigin_ = content.topLeft();
}

} // namespace brivio
