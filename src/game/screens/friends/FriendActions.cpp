/*
 * Carries out the nudge and play actions of a friend's row, looking up the heads-up by the
 * friend's player id at the moment of the tap. Without a heads-up, both do nothing further.
 */
#include "game/screens/friends/FriendActions.h"

#include "game/controls/social/FBPeriodicRequestsHandler.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/localization/getLS.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/social/Social.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"FriendActions"};

Ref<HeadsUpGame> headsUpWith(const FriendData& row)
{
    return HeadsUps::getWithOpponent(HeadsUps::Criterion::Id, row.playerId);
}

} // namespace

void nudgeFriend(const Ref<ListFriendData>& row, const std::function<void()>& updateState)
{
    logger.info("Player wants to nudge Facebook friend : {0}", row->playerId);
    const Ref<HeadsUpGame> game = headsUpWith(*row);
    if (!game)
        return;
    HeadsUps::nudge(game);
    // Called after the nudge, so that the row reads the new state. The test matters because
    // calling an empty std::function throws.
    if (updateState)
        updateState();
    const Ref<Player> opponent = game->getOpponent(GameData::player);
    // The reminder needs a known opponent with a Facebook id, and the handler's consent to another
    // request; the nudge above stands even when one is lacking.
    if (!opponent || !opponent->fbID || !FBPeriodicRequestsHandler::canSendRequestTo(*opponent->fbID))
        return;
    Social::facebookAppRequest({.title = getLS("FB_APP_REQUEST_DEFAULT_TITLE"),
                                .message = getLS("FB_APP_REQUEST_HEADSUP_YOUR_TURN", GameData::player->uniqueUsername),
                                .to = {*opponent->fbID}},
                               {});
}

void playWithFriend(const Ref<ListFriendData>& row)
{
    if (const Ref<HeadsUpGame> game = headsUpWith(*row))
        inHomeFlow([&](HomeScreenManager& home) { home.goPlayHeadsUpGame(game); });
}

} // namespace brivio
