/*
 * Wraps the overtaking animation in the content of a results screen, without ranks and with the
 * flag that the friends ranking leaves false.
 */
#include "game/screens/tournament/TournamentFriendJostled.h"

#include "game/data/GameData.h"
#include "game/model/TournamentGame.h"
#include "game/screens/tournament/FriendJostledContent.h"
#include "platform/display/Stage.h"

namespace brivio {

TournamentFriendJostled::TournamentFriendJostled(const Ref<TournamentGame>& tournament, Ref<Player> friendPlayer)
    : ResultsScreenContent(tournament)
    , friend_(std::move(friendPlayer))
{
}

void TournamentFriendJostled::initialize()
{
    ResultsScreenContent::initialize();
    const QSizeF stage = display::stage().size();
    auto mc = make<FriendJostledMC>(stage.width(), stage.height(), GameData::player, friend_, true);
    // Filling this content gives the inner one its size, and with it the bottom edge that its
    // buttons are anchored to.
    addAnchored(make<FriendJostledContent>(std::move(mc), friend_, Share::Overtaking::Tournament), ui::Anchors::fill());
}

} // namespace brivio
