/*
 * Gathers the five numbers of a look from a player record, a profile or random draws.
 */
#include "game/controls/player/AvatarLook.h"

#include "game/controls/player/AvatarParts.h"
#include "game/model/PlayerProfileResult.h"
#include "platform/runtime/Random.h"

namespace brivio {

AvatarLook AvatarLook::of(const Player& player)
{
    // The values go by position, so they must follow the order of the struct's fields; two swapped
    // ints would still compile.
    return {player.avatarHair, player.avatarFace, player.avatarMouth, player.avatarEyes, player.avatarAccessory};
}

AvatarLook AvatarLook::of(const PlayerProfileResult& profile)
{
    return {profile.playerAvatarHair, profile.playerAvatarFace, profile.playerAvatarMouth, profile.playerAvatarEyes,
            profile.playerAvatarAccessory};
}

AvatarLook AvatarLook::random()
{
    using enum AvatarParts::Type;
    const auto any = [](AvatarParts::Type type) { return runtime::Random::below(AvatarParts::getNumberOfParts(type)); };
    // One number serves both hair layers, and its range is taken from the back one.
    return {any(TYPE_BG_HAIR), any(TYPE_FACE), any(TYPE_MOUTH), any(TYPE_EYES), any(TYPE_ACCESSORY)};
}

} // namespace brivio
