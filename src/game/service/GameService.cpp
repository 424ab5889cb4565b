/*
 * Loads the data a game needs for play and reports what the player did in it. Loading writes the
 * answer into the caller's game before calling back. The reports take no callbacks, so their
 * outcome does not return to the caller. The turn check and the argument list are free functions
 * because the tournament service saves turns with them too.
 */
#include "game/service/GameService.h"

#include "game/backend/Session.h"
#include "game/errors/AppError.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"GameService"};

// Sent in place of a picture quality, and tested again when the answer arrives.
constexpr int NO_QUESTIONS = -1;

bool hasCompleteQuestions(const Game& game)
{
    const auto isComplete = [](const auto& question) { return question && question->isComplete(); };
    // The empty check matters: all_of is true for an empty list, which would pass a game without
    // questions as complete.
    return !game.questions.empty() && std::ranges::all_of(game.questions, isComplete);
}

} // namespace

Arguments turnArguments(const Turn& turn, const FirstTimeAnswers& firstTimeAnswers)
{
    // The values travel without names, so their order is part of the call.
    return {turn.id,         turn.questionTimes, turn.answerTimes, turn.answerTypes, turn.questionScores,
            turn.finishedAt, firstTimeAnswers};
}

OptionalText refuseForeignTurn(const Turn& turn)
{
    // With nobody signed in, the turn is refused as well.
    if (Session::player && Session::player->equivalent(turn.player))
        return std::nullopt;
    return runtime::format("Current user ({0}) is not the owner of the turn ({1}) !", Session::player, turn.player);
}

void GameService::getGameplayData(const Ref<Game>& game, int picQuality, Callback onSuccess, FailureCallback onFailure)
{
    if (picQuality > 0 && hasCompleteQuestions(*game)) {
        logger.info("Questions are already fetched in the required quality, telling the server not to load questions.");
        // This must happen before the lambda below copies picQuality. A request for quality 2 on a
        // complete game then goes out as -1, and the callback keeps the questions it has while
        // still storing the ratings.
        picQuality = NO_QUESTIONS;
    }
    const auto received = [game, picQuality, onSuccess](const Ref<GameplayData>& data) {
        if (picQuality != NO_QUESTIONS)
            game->questions = data->questions;
        game->storePlayersEloRatings(data->playersEloRatings);
        callIfSet(onSuccess);
    };
    ask<Ref<GameplayData>>({SERVICE, "getGameplayData"}, {game->id, picQuality}, received, onFailure);
}

void GameService::saveTurn(const Ref<Turn>& turn, const FirstTimeAnswers& firstTimeAnswers)
{
    if (!turn)
        throw AppError("Nothing to save !");
    if (const auto refusal = refuseForeignTurn(*turn))
        throw AppError(*refusal);
    report(SERVICE, "saveTurn", turnArguments(*turn, firstTimeAnswers));
}

void GameService::sawResults(const Ref<TwoPlayersGame>& game)
{
    Arguments args{game->id};
    // The opponent's id is appended only when there is one, so the call carries one or two
    // arguments.
    if (const auto opponent = game->getOpponent(Session::player))
        args.emplace_back(opponent->id);
    report(SERVICE, "sawResults", args);
}

void GameService::shakeThemes()
{
    report(SERVICE, "shakeThemes");
}

void GameService::jostleQuestion(int difficulty)
{
    report(SERVICE, "jostleQuestion", {difficulty});
}

} // namespace brivio
