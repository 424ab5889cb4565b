/*
 * Builds the results content for an overtaken friend and passes the friend to OpenGraph, throwing
 * when the tournament or the friend is absent.
 */
#include "game/screens/tournament/TournamentFriendJostledScreen.h"

#include "game/errors/AppError.h"
#include "game/model/TournamentGame.h"
#include "game/screens/tournament/TournamentFriendJostled.h"
#include "game/social/OpenGraph.h"

namespace brivio {

void TournamentFriendJostledScreen::setContent()
{
    if (!game)
        throw AppError(runtime::format("No tournament supplied ! Game supplied : {0}", game));
    content = make<TournamentFriendJostled>(game, friendPlayer);
}

void TournamentFriendJostledScreen::initialize()
{
    ResultsScreen::initialize();
    if (!friendPlayer)
        throw AppError("No friend supplied !");
    // Reached only with a friend set, as the check above throws otherwise.
    OpenGraph::pass(friendPlayer);
}

} // namespace brivio
