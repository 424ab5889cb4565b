/*
 * Answers questions about the current player; requirePlayer() needs only a player, isSignedIn()
 * also Backend::user.
 */
#include "game/backend/Session.h"

#include "game/backend/Backend.h"

namespace brivio {

bool Session::isSignedIn()
{
    return player && Backend::user;
}

Player& Session::requirePlayer()
{
    if (!player)
        throw Error("No current player !");
    return *player;
}

} // namespace brivio
