/*
 * Signs in, enters a heads-up as its second player, and expects the turn played to win.
 */
#include "journeys/support/Journey.h"
#include "journeys/support/Playing.h"

namespace brivio {

namespace {

TEST_F(Journey, AQuickerTurnWinsAHeadsUp)
{
    launchSignedIn();
    startHeadsUpAsSecond(pilot, local.newPlayer("Bob"), 40);
    EXPECT_EQ(playTurn(pilot), PlayPopUp::WON);
}

} // namespace

} // namespace brivio
