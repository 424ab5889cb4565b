/*
 * Dispatches played turns one at a time and checks which of them makes ShareFirstGamePopup ready
 * to show. The popup is initialised in the constructor, before the first turn is dispatched.
 */
#include "game/controls/social/ShareFirstGamePopup.h"
#include "game/App.h"
#include "game/data/Achievements.h"
#include "game/event/AppEvent.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/StatCriteria.h"
#include "game/support/GameFixture.h"

namespace brivio {

namespace {

class ShareFirstGame : public SignedInFixture {
protected:
    ShareFirstGame() { ShareFirstGamePopup::init(); }

    template<class Kind, class Game>
    static void play(const RefList<Player>& players, int turnsBefore)
    {
        // The number of earlier turns has to be cached before the event goes out, so that it is
        // there when the turn is handled; 0 makes this the player's first.
        Achievements::cacheProgress(make<PlayerStatCriteriaProgress>(StatCriteria::PLAY_TURNS, "", turnsBefore));
        auto game = make<Game>();
        game->players = players;
        auto turn = make<Kind>();
        turn->game = game;
        App::dispatchEventWith(AppEvent::TURN_PLAYED, Ref<Turn>(turn));
    }
};

TEST_F(ShareFirstGame, OnlyTheFirstTurnOfARandomHeadsUpArmsThePromptOnce)
{
    // Each of these turns misses one condition: the opponent is already known, the game is a
    // challenge, or a turn was played before.
    play<HeadsUpTurn, HeadsUpGame>({ann, bob}, 0);
    play<ChallengeTurn, ChallengeGame>({ann}, 0);
    play<HeadsUpTurn, HeadsUpGame>({ann}, 1);
    EXPECT_FALSE(ShareFirstGamePopup::canShowPopUp());

    play<HeadsUpTurn, HeadsUpGame>({ann}, 0);
    EXPECT_TRUE(ShareFirstGamePopup::canShowPopUp());
    EXPECT_FALSE(ShareFirstGamePopup::canShowPopUp()) << "Asking disarms it";
}

} // namespace

} // namespace brivio
