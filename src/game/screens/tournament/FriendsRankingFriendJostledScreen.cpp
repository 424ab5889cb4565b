/*
 * Shows an overtaking in the friends ranking at full stage size and with both ranks; the friend
 * and the ranks are inputs that must be set before initialize() runs.
 */
#include "game/screens/tournament/FriendsRankingFriendJostledScreen.h"

#include "game/data/GameData.h"
#include "game/screens/tournament/FriendJostledContent.h"
#include "platform/display/Stage.h"

namespace brivio {

void FriendsRankingFriendJostledScreen::initialize()
{
    const QSizeF stage = display::stage().size();
    auto mc = make<FriendJostledMC>(stage.width(), stage.height(), GameData::player, friendPlayer, false, playerRank,
                                    friendRank);
    add<FriendJostledContent>(std::move(mc), friendPlayer, Share::Overtaking::Ranking)->setSize(stage);
}

} // namespace brivio
