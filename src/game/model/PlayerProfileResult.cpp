/*
 * Tells a full profile from a summary and offers its owner as a player record.
 */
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
    // Both fields are written again at each call, which overwrites changes made by callers.
    player_->id = playerId;
    player_->avatar = playerAvatar;
    return player_;
}

void PlayerProfileResult::setAvatar(const Player& source)
{
    playerAvatar = source.avatar;
}

} // namespace brivio
