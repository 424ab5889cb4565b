/*
 * Builds the screen chain of one challenge in two stages. The constructor queues what the
 * challenge's present state calls for, and after a turn is played turnFinished() appends the
 * screens that its outcome calls for. Both rely on the turn and index that setChallenge() looks up
 * for the signed-in player.
 */
#include "game/screens/managers/ChallengeScreenManager.h"

#include "game/data/GameData.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{ChallengeScreenManager::CLASS_NAME};

} // namespace

ChallengeScreenManager::ChallengeScreenManager(const Ref<ChallengeGame>& challenge)
    : GameScreenManager(CLASS_NAME)
{
    setChallenge(challenge);
    // An unfinished challenge queues the play screen alone, because what follows depends on how
    // the turn ends.
    if (!challenge->isFinished()) {
        addScreen({.id = Screens::CHALLENGE_PLAY_SCREEN, .data = withData(GameInputs{challenge}), .checkCoins = true});
    } else if (!playerTurn_->isFinished()) {
        addScreen({Screens::CHALLENGE_EXPIRED_RESULTS_SCREEN});
    } else {
        addScreen({Screens::CHALLENGE_TURN_SUMMARY_SCREEN});
        addLastScreen({Screens::CHALLENGE_RESULTS_SCREEN});
    }
    logCreation();
}

// Replaces all four fields together, so that a resumed challenge never leaves the turn, index or
// opponent of the earlier object behind.
void ChallengeScreenManager::setChallenge(const Ref<ChallengeGame>& challenge)
{
    challenge_ = challenge;
    playerTurn_ = challenge->getTurn(GameData::player);
    playerIndex_ = challenge->getPlayerIndex(GameData::player);
    opponent_ = challenge->getOpponent(GameData::player);
}

void ChallengeScreenManager::turnFinished()
{
    const ScreenDescriptor summary{Screens::CHALLENGE_TURN_SUMMARY_SCREEN};
    // Expiry is tested first, so it outranks the other outcomes even for a turn played to its end.
    if (challenge_->isLockExpired()) {
        logger.info("Challenge expired while player was playing.");
        addScreen(summary);
        addLastScreen({Screens::CHALLENGE_EXPIRED_RESULTS_SCREEN});
    } else if (playerIndex_ == 0 && !playerTurn_->endReached()) {
        logger.info("Player timed out on the first turn. Challenge won't be published.");
        addScreen(summary);
        addLastScreen({Screens::CHALLENGE_NOT_PUBLISHED_RESULTS_SCREEN});
    } else if (playerIndex_ == 0) {
        logger.info("First turn finished, challenge published.");
        addLastScreen(summary);
    } else {
        logger.info("The player finished the second turn of the challenge. Challenge is finished.");
        addScreen(summary);
        // Of the four outcomes only this one goes through addResults(), which lets an overtaken
        // friend's screen follow.
        addResults({Screens::CHALLENGE_RESULTS_SCREEN});
    }
    logChain();
}

} // namespace brivio
