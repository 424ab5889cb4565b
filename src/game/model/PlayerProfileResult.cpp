#include "game/model/PlayerProfileResult.h"

namespace brivio {

bool PlayerProfileResult::isComplete() const
{
    return !isEmpty && !std::isnan(bestTime) && !std::isnan(averageTime) && !std::isnan(timeoutPercentage);
}

Ref<Player> PlayerProfileResult::player()
{
    if (!player_)
        player_ = make<Player>();
    player_->id = playerId;
    player_->avatarFace = playerAvatarFace;
    player_->avatarHair = playerAvatarHair;
    player_->avatarEyes = playerAvatarEyes;
    player_->avatarMouth = playerAvatarMouth;
    player_->avatarAccessory = playerAvatarAccessory;
    return player_;
}

void PlayerProfileResult::setAvatar(const Player& source)
{
    playerAvatarFace = source.avatarFace;
    playerAvatarHair = source.avatarHair;
    playerAvatarEyes = source.avatarEyes;
    playerAvatarMouth = source.avatarMouth;
    playerAvatarAccessory = source.avatarAccessory;
}

} // namespace brivio
